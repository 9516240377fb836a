/*
 * Runs a section reader over the lines from a given index and returns the index where it stopped,
 * which can serve as the start of the next section.
 */
#include "leveldata/readers/ParserProtocolX.h"

namespace kivo {

std::size_t ParserProtocolX::parseDataWithCurrentIndex(std::size_t start)
{
    LineCursor in(m_rawData, start);
    read(in);
    return in.index();
}

void ParserProtocolX::forEachEntry(LineCursor& in, const char* section, const std::function<void()>& readEntry)
{
    in.enter(section);
    for (int left = in.integer("count"); left > 0; --left) {
        readEntry();
        // readEntry may have named a subject of its own, so the section's name is put back for
        // later errors.
        in.enter(section);
    }
}

int readAlpha(LineCursor& in, AlphaLine kind)
{
    return kind == AlphaLine::Integer ? in.integer("alpha") : in.truncated("alpha");
}

void readPoints(LineCursor& in, PointChain& chain)
{
    chain.setNumOfPoints(in.integer("number of points"));
    for (int left = chain.getNumOfPoints(); left > 0; --left)
        chain.addPointToArray(in.point("next point"));
}

} // namespace kivo
