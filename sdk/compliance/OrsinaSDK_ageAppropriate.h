#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace qm {

// The age-rating notice ("OrsinaSDK/prefab/other/ageAppropriate", built here): a title
// ("panel/title") and the notice body ("panel/scroll/body"), filled when it starts for the
// current rating in the device's language; its close button destroys it.
class OrsinaSDK_ageAppropriate : public Cloneable<OrsinaSDK_ageAppropriate, Behaviour> {
public:
    static constexpr const char* kTemplate = "OrsinaSDK/prefab/other/ageAppropriate";

    // The dialog's age: 12 for code 2, 16 for codes 0 and 3, 8 for every other code.
    static int AgeFor(int code);
    static std::string EnglishBody(int age);
    static std::string ChineseBody(int age);

    void closeDia();
    static void EnsureTemplate();

protected:
    void Start() override;
};

}  // namespace qm
