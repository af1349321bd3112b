#include "shell/boot/BootScene.h"

#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "shell/boot/Boot.h"
#include "shell/boot/DoNotDestroyMe.h"
#include "shell/state/Events.h"
#include "shell/state/PushNotifications.h"
#include "shell/boot/GameServicesManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/boot/LoadingPanel.h"
#include "shell/boot/LoadingRoot.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/boot/Quillmoor_ADS.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/boot/TestMemory.h"
#include "platform/core/Templates.h"

namespace qm {

void BootScene::Register() {
    SceneManager::Register(kBuildIndex, "Boot", [](Scene&) { Build(); });
}

void BootScene::Build() {
    LoadingPanel::RegisterTemplate();
    QuillmoorIntro::RegisterTemplate();
    PopupTemplates::EnsureRegistered();
    GameObject::Create("Events")->AddComponent<Events>();
    // The balance values' object: it listens for the remote settings, so that a remote value
    // replaces its default before the data initialisation reads it (a new player's gems).
    GameObject::Create("Tuning")->AddComponent<Tuning>();
    // The game clock and the global manager live from the first boot on, for the whole run.
    if (!Quillmoor_LoadTime::Instance()) Quillmoor_LoadTime::Create();
    if (!GeneralManager::Instance()) {
        GameObject* manager = GameObject::Create("GeneralManager").Get();
        manager->AddComponent<GeneralManager>();
        manager->AddComponent<LoadingRoot>();
        manager->AddComponent<TestMemory>();
        // The local reminders live with the manager for the whole run: scheduled when the
        // player leaves the game, cancelled on the way back, in every scene.
        manager->AddComponent<PushNotifications>();
        // The phone platform's game services, wired to the phone (its platform setting is
        // Android); on any other platform the object removes itself when it is created.
        GameObject::Create("GameServicesManager")->AddComponent<GameServicesManager>();
    }
    // The adverts' gate flag object stays for the run, whatever scene follows the boot.
    GameObject* ads = GameObject::Create("Quillmoor_ADS").Get();
    ads->AddComponent<Quillmoor_ADS>();
    ads->AddComponent<DoNotDestroyMe>();

    GameObject* root = UIRoot::Create("UI Root").Get();
    GameObject* camera = GameObject::Create("Camera", root).Get();
    GameObject* panel = Templates::Instantiate(LoadingPanel::kTemplatePath, camera).Get();
    if (panel) panel->SetName("LoadingPanel");
    auto* boot = GameObject::Create("Boot")->AddComponent<Boot>();
    if (panel) boot->_loadingPanel = panel->GetComponent<LoadingPanel>()->GetHandle<LoadingPanel>();
}

}  // namespace qm
