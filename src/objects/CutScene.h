#pragma once

namespace kivo {

class Node;

} // namespace kivo

/// The steps of a cut-scene in which the camera leaves the hero to show something.
namespace kivo::cutscene {

/// Holds the action still and takes the camera off the hero.
void begin();
/// Sends the camera to a node that is `distance` away, at the cut-scenes' steady speed.
void travelTo(Node& target, float distance);
/// Whether the node that the camera travels to has come into view.
bool hasArrived();
/// Gives the camera and the controls back to the hero.
void end();

} // namespace kivo::cutscene
