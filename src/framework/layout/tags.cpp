#include "framework/layout/tags.h"

#include <QVariant>

namespace plat::framework {

namespace {
constexpr const char* kComment = "comment";
}

void setComment(QWidget& control, std::string_view comment) {
    control.setProperty(kComment, QString::fromUtf8(comment.data(), qsizetype(comment.size())));
}

std::string commentOf(const QWidget& control) {
    return control.property(kComment).toString().toStdString();
}

std::string tagsOf(const QWidget& control) {
    return control.property(kComment).toString().toUpper().toStdString();
}

bool hasTag(const QWidget& control, std::string_view tag) {
    return tagsOf(control).find(tag) != std::string::npos;
}

}  // namespace plat::framework
