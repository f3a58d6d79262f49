/*
 * Builds the autosave dialog from an AutosaveSettings value and reads the same three fields back
 * from its widgets through values(). The widgets are children of the dialog, so the stored
 * pointers stay valid for its whole life and Qt deletes them with it. OK accepts and the
 * don't-save button rejects; which one closed the dialog shows only in its result code.
 */
#include "app/autosave_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/app_messages.h"
#include "app/qt_text.h"
#include "document/document_messages.h"

namespace velmora {

CAutosaveDlg::CAutosaveDlg(QWidget* parent, const ProgramContext& ctx,
                           const AutosaveSettings& values)
    : QDialog(parent) {
  setWindowTitle(uiText(ctx, DocumentMsg::AutosaveTitle));
  auto* layout = new QVBoxLayout(this);
  auto* question = new QLabel(uiText(ctx, DocumentMsg::AutosaveQuestion), this);
  QFont bold = question->font();
  bold.setBold(true);
  question->setFont(bold);
  layout->addWidget(question);

  auto* row = new QHBoxLayout;
  auto* changesLabel = new QLabel(uiText(ctx, DocumentMsg::AutosaveChangesField), this);
  changes_ = new QSpinBox(this);
  // The spin box clamps to 0..9999, so a larger stored count is shown, and returned, as 9999.
  changes_->setRange(0, 9999);
  changes_->setValue(values.changesBeforeSave);
  // The buddy lets the label's shortcut key move focus to the spin box.
  changesLabel->setBuddy(changes_);
  row->addWidget(changesLabel);
  row->addWidget(changes_);
  row->addStretch();
  // addLayout makes the row a child of the main layout, which then owns it.
  layout->addLayout(row);

  withoutAsking_ = new QCheckBox(uiText(ctx, DocumentMsg::AutosaveWithoutAsking), this);
  withoutAsking_->setChecked(values.saveWithoutAsking);
  layout->addWidget(withoutAsking_);
  archive_ = new QCheckBox(uiText(ctx, DocumentMsg::AutosaveArchive), this);
  archive_->setChecked(values.autoArchive);
  layout->addWidget(archive_);
  auto* note = new QLabel(uiText(ctx, DocumentMsg::AutosaveNote), this);
  note->setWordWrap(true);
  layout->addWidget(note);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(uiText(ctx, AppMsg::ButtonOk), QDialogButtonBox::AcceptRole);
  buttons->addButton(uiText(ctx, DocumentMsg::AutosaveDontSave), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

AutosaveSettings CAutosaveDlg::values() const {
  AutosaveSettings values;
  values.changesBeforeSave = changes_->value();
  values.saveWithoutAsking = withoutAsking_->isChecked();
  values.autoArchive = archive_->isChecked();
  return values;
}

}  // namespace velmora
