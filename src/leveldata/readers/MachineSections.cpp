/*
 * Reads two sections of a level file: the movers, and the grate doors with the magnet groups. Each
 * read method takes a count, then for every entry a type number, which picks the record class and
 * the function that fills it. Values have no labels in the file, so the order of the calls is the
 * file format: adding, dropping or swapping a read shifts all that follow. A record joins its list
 * before it is filled, so one cut off by the end of the file stays there half read.
 */
#include "frame/ResourceUtil.h"
#include "leveldata/readers/SectionParsers.h"

namespace kivo {
namespace {

using Mover = MoveControllerDataBaseClass;
using Mechanism = MechanicalObjectDataBaseClass;

// Ends all three kinds of mover. The pair is stored as read, with no check here that such an
// object exists.
void readCarriedObject(LineCursor& in, Mover& mover)
{
    mover.setObjectType(in.integer("object list"));
    mover.setObjectIndex(in.integer("object index"));
}

void readMover(LineCursor& in, MoveControllerLinear& mover)
{
    in.enter("linear mover");
    mover.setInitialPosition(in.point("start"));
    mover.setFinalPosition(in.point("end"));
    mover.setDuration(in.number("duration"));
    mover.setAutoReverse(in.flag("reverse flag"));
    readCarriedObject(in, mover);
}

void readMover(LineCursor& in, MoveControllerCircular& mover)
{
    in.enter("circular mover");
    mover.setInitialPosition(in.point("centre"));
    mover.setRadius(in.scaled("radius"));
    mover.setDuration(in.number("duration"));
    mover.setInitialTime(in.number("starting time"));
    mover.setSens(in.flag("direction flag"));
    mover.setWithRotation(in.flag("rotation flag"));
    readCarriedObject(in, mover);
}

void readMover(LineCursor& in, MoveControllerPath& mover)
{
    in.enter("path mover");
    // The start has two lines of its own, ahead of the count of points, and isn't part of that
    // count.
    mover.setInitialPosition(in.point("start"));
    mover.setDuration(in.number("duration"));
    mover.setAutoReverse(in.flag("reverse flag"));
    readPoints(in, mover);
    readCarriedObject(in, mover);
}

void readLooksAndPlace(LineCursor& in, Mechanism& object)
{
    object.setAlpha(in.integer("alpha"));
    object.setIsVisible(in.flag("visible flag"));
    object.setSize(in.size("size"));
    object.setTextureName(in.file("image"));
    object.setPosition(in.point("position"));
}

void readGrate(LineCursor& in, MechanicalObjectDataTypeOne& grate)
{
    in.enter("grate door");
    grate.setType(Mechanism::GRATE);
    // The image line must be taken although the name is replaced below; left unread, it would be
    // taken for the position.
    readLooksAndPlace(in, grate);
    grate.setOpenMove(in.point("travel"));
    grate.setOpenMagnetMove(in.point("magnet travel"));
    grate.setOpenDuration(in.number("opening time"));
    grate.setCloseDuration(in.number("closing time"));
    grate.setCloseWait(in.number("wait before closing"));
    grate.setMagnet(in.integer("magnet index"));
    // Whatever image the file names, all its doors look alike.
    grate.setTextureName(ResourceUtil::getFile(MechanicalObjectDataTypeOne::GRATE_IMAGE));
}

void readGroup(LineCursor& in, MechanicalObjectDataTypeTwo& group)
{
    in.enter("magnet group");
    group.setType(Mechanism::GROUP);
    readLooksAndPlace(in, group);
    group.setIsOrderMatter(in.flag("ordered flag"));
    // The order is read whatever the ordered flag says: a length of 2 is followed by two integers,
    // and 0 by the number of magnets at once.
    group.setNumOfOrderMatter(in.integer("length of the order"));
    for (int left = group.getNumOfOrderMatter(); left > 0; --left)
        group.addIntToArrayOrderMatter(in.integer("order"));
    group.setNumOfMagnet(in.integer("number of magnets"));
    for (int left = group.getNumOfMagnet(); left > 0; --left)
        group.addIntToArrayMagnet(in.integer("next magnet index"));
}

} // namespace

void MoveControllerDataParser::read(LineCursor& in)
{
    Records<Mover>& all = m_movers->getArrayMoveControllers();
    forEachEntry(in, "movers", [&] {
        // A number that matches no case uses up only its own line and adds no record, yet counts
        // as one entry.
        switch (in.integer("next type")) {
        case Mover::LINEAR: return readMover(in, appendNew<MoveControllerLinear>(all));
        case Mover::CIRCULAR: return readMover(in, appendNew<MoveControllerCircular>(all));
        case Mover::PATH: return readMover(in, appendNew<MoveControllerPath>(all));
        }
    });
}

void MechanicalObjectDataParser::read(LineCursor& in)
{
    Records<Mechanism>& all = m_objects->getArrayMechanicalObject();
    forEachEntry(in, "mechanical objects", [&] {
        switch (in.integer("next type")) {
        case Mechanism::GRATE: return readGrate(in, appendNew<MechanicalObjectDataTypeOne>(all));
        case Mechanism::GROUP: return readGroup(in, appendNew<MechanicalObjectDataTypeTwo>(all));
        }
    });
}

} // namespace kivo
