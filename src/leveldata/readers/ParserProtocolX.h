#pragma once

#include "leveldata/readers/LineCursor.h"
#include "leveldata/records/LevelRecord.h"

namespace kivo {

/// Reads one section of a level file. It only looks at the lines, which must outlive it.
class ParserProtocolX : public Object {
public:
    /// Starts over, with nothing read.
    virtual bool initWithRawData(Lines lines) = 0;
    Lines getRawData() const { return m_rawData; }
    void setRawData(Lines lines) { m_rawData = lines; }

    /// Gives the index of the first line after the section. Throws MissingLine if the file ends inside it.
    std::size_t parseDataWithCurrentIndex(std::size_t start);

protected:
    virtual void read(LineCursor& in) = 0;

    /// Reads the count that opens a section, then calls `readEntry` that often.
    static void forEachEntry(LineCursor& in, const char* section, const std::function<void()>& readEntry);

private:
    Lines m_rawData;
};

/// The base of the reader class `Reader`.
template <class Reader>
class SectionParser : public ParserProtocolX {
public:
    static Reader* create(Lines lines) { return make<Reader>(&Reader::initWithRawData, lines); }

    bool initWithRawData(Lines lines) final
    {
        static_cast<Reader&>(*this) = {};
        setRawData(lines);
        return true;
    }
};

/// Some kinds of record write their opacity as an integer and others as any number: "1e2" is 1 or 100.
enum class AlphaLine { Integer, Number };

int readAlpha(LineCursor& in, AlphaLine kind);
/// A count, then that many points.
void readPoints(LineCursor& in, PointChain& chain);

/// Adds a blank record to the end of a list.
template <class Record, class Listed>
Record& appendNew(Records<Listed>& list)
{
    const Ref<Record> record = makeRef<Record>();
    list.emplace_back(record);
    return *record;
}

template <class Record>
Record& append(Records<Record>& list)
{
    return appendNew<Record>(list);
}

} // namespace kivo
