// A view of the main screen as the navigation sees it: shown by the menu,
// hidden by HideAll, told when the current branch changes. A content screen
// derives from ContentScreen; the city view has an adapter of its own.
#pragma once

#include "gastrolux/model/ansicht.h"
#include "gastrolux/model/host.h"

#include <QWidget>

#include <initializer_list>
#include <vector>

namespace gastrolux {

struct ScreenContext;

class ViewScreen {
public:
    virtual ~ViewScreen() = default;

    virtual Ansicht ansicht() const = 0;
    /// Shows the view after HideAll; the view's special case lives here.
    virtual void zeigen() = 0;
    /// HideAll.
    virtual void verstecken() = 0;
    /// The current branch changed (ChangeF); `nachMenue` after a menu choice (ChangeF2).
    virtual void filialeGewechselt(bool nachMenue) { (void)nachMenue; }
};

/// A modeless screen placed exactly on the content area (61, 88), 559 x 480,
/// filled from the state by `aktualisieren()` when it is shown, when the branch
/// changes and, while it is visible, when one of its areas changes.
class ContentScreen : public QWidget, public ViewScreen {
    Q_OBJECT

public:
    static constexpr QRect kFlaeche{61, 88, 559, 480};

    ContentScreen(ScreenContext& k, std::initializer_list<Bereich> bereiche, QWidget* parent);

    void zeigen() override;
    void verstecken() override { hide(); }
    void filialeGewechselt(bool nachMenue) override;

    /// Fills the screen from the state.
    virtual void aktualisieren() = 0;

protected:
    ScreenContext& k_;

private:
    std::vector<Bereich> bereiche_;
};

}  // namespace gastrolux
