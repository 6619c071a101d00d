/*
 * A form deletes itself on closing and, if the close was accepted, first emits its result.
 */
#include "core/shell/openable_form.h"

namespace plat::core {

OpenableForm::OpenableForm(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void OpenableForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit finished(result());
}

}  // namespace plat::core
