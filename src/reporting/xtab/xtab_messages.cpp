// The cross-tab builder's messages, shown through the core's interaction.
#include "core/ui/interaction.h"
#include "reporting/xtab/er_xtab.h"

namespace plat::reporting::xtab {

// Sends the cross-tab builder's two kinds of message to the core: warnings as alerts with an icon
// and title, plain messages to the status. The lambdas capture nothing and ask for
// core::interaction() anew at each message.
XtabMessages shownMessages() {
    return {
        .ext_Warning =
            [](const std::string& text) {
                core::interaction().alert({.text = text,
                                           .icon = core::AlertIcon::Exclamation,
                                           .title = std::string(kWarningTitle),
                                           .timeoutSeconds = -1});
            },
        .ext_Message = [](const std::string& text) { core::interaction().status(text); },
    };
}

}  // namespace plat::reporting::xtab
