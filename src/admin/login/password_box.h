#pragma once
// The password boxes of this folder show what is typed as "*" characters.

#include <QLineEdit>

namespace plat::admin {

inline void showAsStars(QLineEdit& box) {
    box.setEchoMode(QLineEdit::Password);
    box.setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
}

}  // namespace plat::admin
