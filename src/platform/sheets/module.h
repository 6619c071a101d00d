#pragma once
// What the loader and the office module share.  The module is loaded with
// dlopen and hands back one Bridge; nothing of the office's own headers
// crosses this line.

#include <functional>
#include <string>

#include "platform/sheets/sheets.h"

namespace plat::sheets::detail {

/// How the office is started; filled by the loader before the first call.
struct OfficeSettings {
    std::string profileFolder;  // the private profile of the instance
    int answerSeconds = 60;     // an office silent this long is taken for hung
};

class Bridge {
public:
    virtual ~Bridge() = default;
    /// The running office, started or started again as needed; nullptr with
    /// `problem()` telling why.
    virtual Office* office(const OfficeSettings& settings) = 0;
    virtual std::string problem() const = 0;
    /// New settings for the office that runs (the wait for an answer).
    virtual void configure(const OfficeSettings& settings) = 0;
    virtual void shutdown() = 0;
    virtual void setProgressHook(std::function<void(int, int)> hook) = 0;
};

}  // namespace plat::sheets::detail

/// The one symbol the module exports.
extern "C" plat::sheets::detail::Bridge* plat_sheets_bridge();
