#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace shell {

/// A general dialog with up to three buttons, and a rating panel. It never closes itself: an answer's action
/// closes it or shows something else in it. Wrap an action in its owner's WhileAlive.
class MessageBox : public engine::Component {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::Button> okButton, yesButton, noButton, cancelButton;
  engine::Ref<engine::Text> okButtonText, yesButtonText, noButtonText;
  engine::Ref<engine::Text> messageText, rateText;
  engine::Ref<engine::Object> messageBoxRoot, starRoot;

  /// The box in use, one of the scene's, or a new one.
  static engine::Ref<MessageBox> Instance();
  static void ShowTip(const std::string& message, const std::string& okText, Action onOk);
  static void ShowYesNoDialog(const std::string& message, const std::string& yesText, Action onYes,
                              const std::string& noText, Action onNo);
  static void ShowOptions(const std::string& message, const std::string& firstText, Action onFirst,
                          const std::string& secondText, Action onSecond, Action onCancel);
  static void ShowRatepanel(const std::string& subject);

  /// Without a no text there is one button, and without a close action no cancel button.
  void Show(const std::string& message, const std::string& yesText, Action onYes, const std::string& noText,
            Action onNo, Action onClose);
  void OnButtonClick(const engine::Ref<engine::Button>& clicked);
  void CloseMessageBox() { object->Destroy(); }

 private:
  static void InvokeAction(const engine::Ref<engine::Button>& clicked,
                           const engine::Ref<engine::Button>& button, Action action);

  Action okAction, yesAction, noAction, cancelAction;
};

/// The buttons of the scene that shows each form of the box.
class MessageBoxDemo : public engine::Component {
 public:
  static void ShowOkTip();
  static void ShowYesNo();
  static void ShowOption();
  static void ShowMessage(const std::string& text) { MessageBox::ShowTip(text, "Get it", nullptr); }
};

}  // namespace shell
