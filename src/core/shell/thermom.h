#pragma once
// thermom: the progress window of a long run.  A small top-level window of
// the desktop, centred, always on top, without a close box and without
// maximise and minimise buttons: a caption, an information line `Info_str`
// and a bar `Thermometr` that grows inside its outline `Frame`.  Its creator
// makes it with the count that stands for a full bar, calls updtherm after
// each step and destroys it at the end.  While any progress window exists
// the main window refuses to close (closeBlocked()).

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <optional>
#include <string>

namespace plat::core {

/// The progress window (the system's own name).
class thermom final : public QWidget {
    Q_OBJECT
public:
    /// Shows the window at once, with an empty bar.
    thermom(int nMaxSize, const std::string& cCaption);
    ~thermom() override;

    /// The bar's width := (width of Frame - 4) * nNewValue / maxvalue; a text
    /// replaces the information line; the window repaints at once.  With a
    /// maximum of 0 the bar stays empty.
    void updtherm(int nNewValue, std::optional<std::string> cAddStr = std::nullopt);

    int maxvalue() const { return maxvalue_; }
    /// The filled width of the bar, in pixels.
    int barWidth() const;
    /// The inner width of the outline (its width less 4).
    int innerWidth() const;
    QString infoText() const { return info_->text(); }

    /// True while some progress window exists.
    static bool closeBlocked();

protected:
    /// A window manager that draws a close box anyway gets no close from it.
    void closeEvent(QCloseEvent* event) override;

private:
    int maxvalue_ = 0;
    QLabel* info_;   // Info_str, owned by the window
    QFrame* frame_;  // Frame
    QFrame* bar_;    // Thermometr, inside Frame
};

}  // namespace plat::core
