#pragma once

namespace qm {

// The profile's cloud-archive adapter, handed to the publisher start-up. Until the archive's
// game side is built it carries nothing: the start-up only passes a fresh one.
class Quillmoor_YunSaveData {};

}  // namespace qm
