/*
 * Fills one shared message box and runs the action that belongs to the clicked button. The static
 * functions fetch the box through Instance and hand their texts and actions to Show, which picks
 * the form of the box from what is empty. OnButtonClick later matches the clicked button to its
 * stored action. The demo's replies call back into the box from inside such an action.
 */
#include "shell/ui/dialogs/message_box.h"

#include "engine/core/core.h"
#include "shell/util/singletons.h"

namespace shell {

using engine::Ref;

COMPONENT(MessageBox, engine::Component,
          FIELDS(okButton, yesButton, noButton, cancelButton, okButtonText, yesButtonText, noButtonText,
                 messageText, rateText, messageBoxRoot, starRoot),
          METHODS(OnButtonClick, CloseMessageBox));
COMPONENT(MessageBoxDemo, engine::Component, METHODS(ShowOkTip, ShowYesNo, ShowOption, ShowMessage));

namespace {

// Only the pointer is captured, so the text must outlive the action, as a string literal does.
MessageBox::Action Reply(const char* text) {
  return [text] { MessageBoxDemo::ShowMessage(text); };
}

}  // namespace

Ref<MessageBox> MessageBox::Instance() {
  Ref<MessageBox>& instance = engine::Remembered<MessageBox>();
  // The search comes first, so that the reference is followed only after a box was found. A box
  // that is already being destroyed counts as gone: a message shown right after closing would
  // otherwise vanish with it.
  if (!FindSingleton<MessageBox>() || instance->object->IsBeingDestroyed())
    instance = engine::Spawn("MessageBox")->Get<MessageBox>();
  return instance;
}

void MessageBox::ShowTip(const std::string& message, const std::string& okText, Action onOk) {
  Instance()->Show(message, okText, std::move(onOk), "", nullptr, nullptr);
}

// An empty noText turns this into a tip, and onNo is then dropped.
void MessageBox::ShowYesNoDialog(const std::string& message, const std::string& yesText, Action onYes,
                                 const std::string& noText, Action onNo) {
  Instance()->Show(message, yesText, std::move(onYes), noText, std::move(onNo), nullptr);
}

void MessageBox::ShowOptions(const std::string& message, const std::string& firstText, Action onFirst,
                             const std::string& secondText, Action onSecond, Action onCancel) {
  Instance()->Show(message, firstText, std::move(onFirst), secondText, std::move(onSecond),
                   std::move(onCancel));
}

void MessageBox::ShowRatepanel(const std::string& subject) {
  const Ref<MessageBox> box = Instance();
  box->rateText->text = "Show your love by giving " + subject + " 5 stars! Or tell us what do you think.";
  box->messageBoxRoot->SetActive(false);
  box->starRoot->SetActive(true);
}

void MessageBox::Show(const std::string& message, const std::string& yesText, Action onYes,
                      const std::string& noText, Action onNo, Action onClose) {
  const bool isTip = noText.empty();
  messageText->text = message;
  // Both buttons get the text, since only one of the two is shown.
  okButtonText->text = yesButtonText->text = yesText;
  noButtonText->text = noText;
  // The action goes to the visible button alone and the other is cleared, so nothing is left over
  // from an earlier use of the box. ShowTip passes "" as noText, so there onYes becomes okAction.
  okAction = isTip ? onYes : nullptr;
  yesAction = isTip ? nullptr : onYes;
  noAction = isTip ? nullptr : std::move(onNo);
  cancelAction = std::move(onClose);
  okButton->object->SetActive(isTip);
  yesButton->object->SetActive(!isTip);
  noButton->object->SetActive(!isTip);
  // Tests the member, because onClose has been moved from by now.
  cancelButton->object->SetActive(bool(cancelAction));
  object->SetActive(true);
}

// An action may call Show and so replace the actions tested after it. Those do not run for this
// click, because their buttons are not the clicked one.
void MessageBox::OnButtonClick(const Ref<engine::Button>& clicked) {
  InvokeAction(clicked, okButton, okAction);
  InvokeAction(clicked, yesButton, yesAction);
  InvokeAction(clicked, noButton, noAction);
  InvokeAction(clicked, cancelButton, cancelAction);
}

// The action is a copy, because running it may replace the one that the box holds.
void MessageBox::InvokeAction(const Ref<engine::Button>& clicked, const Ref<engine::Button>& button,
                              Action action) {
  // A button without an action does nothing here, and the box stays open.
  if (clicked == button && action) action();
}

void MessageBoxDemo::ShowOkTip() { MessageBox::ShowTip("this is a tip!", "Get it", Reply("You click Ok")); }

void MessageBoxDemo::ShowYesNo() {
  MessageBox::ShowYesNoDialog("Do you want to have a test!", "Yes", Reply("You click Yes"), "No",
                              Reply("You click No"));
}

void MessageBoxDemo::ShowOption() {
  MessageBox::ShowOptions("Which one would you choose?", "Die", Reply("You choose Die"), "Live",
                          Reply("You choose Live"), Reply("You just give up!"));
}

}  // namespace shell
