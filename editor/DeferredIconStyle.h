#pragma once

#include <QProxyStyle>

// The platform's style, with its standard icons read only when first drawn.
// Reading any picture file makes Qt load every image-format plugin (and the
// libraries behind them); the menu bar asks for its overflow icon when it is
// built, though that button rarely shows. Deferring keeps that cost out of
// the editor's start.
class DeferredIconStyle : public QProxyStyle
{
public:
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
