// The picture element: PNG and GIF pictures, still or animated, shown at
// their own size; sharp on screens with more than one pixel per unit, where
// the picture has a twice-size companion (name@2x.ext) to draw from.
#pragma once

#include "Control.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QMovie;

namespace vcl {

// A picture element. Pictures are drawn at their own size, from the top-left
// corner or centred, and cut off at the element's edges.
class TImage : public Control<QWidget> {
public:
    explicit TImage(QWidget* parent);
    ~TImage() override;
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;
    bool isWindowed() const override { return false; }

    // Replaces the picture with the PNG or GIF in the file; on any failure
    // throws std::runtime_error and keeps the old picture. The file alone
    // decides that: its twice-size companion beside it is read only where
    // the element is shown at more than one pixel per unit, and only used
    // when it loads and has twice the size and the same frames.
    void loadFromFile(const QString& fileName);
    // Replaces the picture with one built into the program, by its name.
    void setBuiltInPicture(const QString& name);

    bool hasPicture() const { return !m_size.isEmpty(); }
    QSize pictureSize() const { return m_size; }
    // Changes whenever the picture is replaced; lets callers tell pictures apart.
    quint64 pictureKey() const { return m_serial; }

    // Whether a click does anything, and doing what a click does.
    bool clickable() const { return bool(m_onClick); }
    void click();

    // Plays a GIF picture's frames while the element is on screen; a still
    // picture ignores this.
    void setAnimate(bool animate);
    bool animate() const;
    // Percent of the picture's own frame rate.
    void setAnimationSpeed(int percent);
    int animationSpeed() const { return m_speed; }
    int currentFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A file is read whole at once, so that a bad one is refused before the
    // old picture goes. A built-in picture is only sized from its header and
    // decoded when first drawn, or, kept as pixels, used where it lies.
    enum class Origin { File, BuiltIn };
    void setPicture(const QString& source, Origin origin);
    // The still to draw at the element's pixel density, and its scale.
    std::pair<const QImage*, int> still();
    int wantedScale() const;
    bool twiceUsable();
    void updateOpacity();
    void updateMovie();
    QPoint pictureOrigin(QSize size) const;
    template <class Picture>
    void paintPicture(const Picture& picture, int scale, const QRegion& region);
    void showMovieFrame(int frame);

    QString m_source;  // file or resource the picture came from
    QString m_twice;   // its twice-size companion; empty when there is none to use
    QSize m_size;
    QImage m_still;               // the first frame, once decoded, in the form it is drawn from
    QImage m_stillTwice;          // the same from the companion, once needed
    bool m_twiceChecked = false;  // a file's companion is checked once, when first needed
    int m_movieScale = 1;
    mutable int m_frameCount = 1;  // 0 until a built-in GIF's frames are counted
    quint64 m_serial = 0;
    std::unique_ptr<QMovie> m_movie;
    // What changes from the frame before to each frame, learnt while the
    // first loop plays, so later loops repaint only those spots.
    std::vector<std::optional<QRegion>> m_frameChanges;
    int m_shownFrame = -1;
    QImage m_shownImage;  // kept only while some changes are still unknown
    bool m_animate = false;
    int m_speed = 100;
    bool m_center = false;
    bool m_autoSize = false;
    bool m_pressed = false;
    Handler m_onClick;
};

}  // namespace vcl
