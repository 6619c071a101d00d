#pragma once
// Right codes that the program's code names.  The catalogue of every right
// (table `right`) is data; a code that no code names is tested by number.

namespace plat::core {

enum class Right : int {
    None = 0,
    /// Editing the report variants of a report dialog.
    ReportVariants = 161,
    /// Editing the presets of a report dialog.
    ReportPresets = 162,
};

}  // namespace plat::core
