// The game-event reporter's start-up guide steps.
#include "reporting/Quillmoor_DataUpLoading.h"

namespace qm {

void Quillmoor_DataUpLoading::UpLoadingDataForGuide(DataUpEnums::GuideStepID guideID) {
    KeepReport("Guide", {static_cast<int>(guideID)}, "");
}

}  // namespace qm
