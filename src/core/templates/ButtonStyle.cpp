/*
 * Builds a new button that takes its look from one button and its own content from another. The
 * look comes first, copied whole from `style` by Assign. The element's link, target and both
 * captions are written over it afterwards, so those values are the ones kept. Only when
 * includeIcon is false are both stages' pictures, animation frames and every picture setting also
 * taken from `element`. The caller owns the returned button; neither input is changed by the shown
 * code.
 */
#include "ButtonStyle.h"

namespace orvel {

std::unique_ptr<TEasyButon> ApplyButtonStyle(TEasyButon& style, const TEasyButon& element, bool includeIcon) {
    auto button = std::make_unique<TEasyButon>();
    button->Assign(style);
    button->SetURL(element.URL());
    button->SetTargetURL(element.TargetURL());
    button->SetTextActive(element.TextActive());
    button->SetTextPasive(element.TextPasive());
    // With includeIcon set, the pictures and picture settings that Assign took from `style` are
    // left in place.
    if (includeIcon) return button;

    // Each setting is copied for both the passive and the active stage. The pictures and frames
    // are copied first, then their background, size, transparency, blur, margin, alignment and
    // animation settings.
    button->PicturePasive = element.PicturePasive;
    button->PictureActive = element.PictureActive;
    button->PictureFramesPasive = element.PictureFramesPasive;
    button->PictureFramesActive = element.PictureFramesActive;
    button->SetPicturePasiveBackgroundColor(element.PicturePasiveBackgroundColor());
    button->SetPictureActiveBackgroundColor(element.PictureActiveBackgroundColor());
    button->SetPicturePasiveWidth(element.PicturePasiveWidth());
    button->SetPictureActiveWidth(element.PictureActiveWidth());
    button->SetPicturePasiveHeight(element.PicturePasiveHeight());
    button->SetPictureActiveHeight(element.PictureActiveHeight());
    button->SetPicturePasiveTransparent(element.PicturePasiveTransparent());
    button->SetPictureActiveTransparent(element.PictureActiveTransparent());
    button->SetPicturePasiveBlur(element.PicturePasiveBlur());
    button->SetPictureActiveBlur(element.PictureActiveBlur());
    button->SetPicturePasiveMargin(element.PicturePasiveMargin());
    button->SetPictureActiveMargin(element.PictureActiveMargin());
    button->SetPicturePasiveLeftAlign(element.PicturePasiveLeftAlign());
    button->SetPictureActiveLeftAlign(element.PictureActiveLeftAlign());
    button->SetPicturePasiveTopAlign(element.PicturePasiveTopAlign());
    button->SetPictureActiveTopAlign(element.PictureActiveTopAlign());
    button->SetPictureGIFSizePasive(element.PictureGIFSizePasive());
    button->SetPictureGIFSizeActive(element.PictureGIFSizeActive());
    button->SetPictureGIFCountPasive(element.PictureGIFCountPasive());
    button->SetPictureGIFCountActive(element.PictureGIFCountActive());
    button->SetAnimatePicturePasive(element.AnimatePicturePasive());
    button->SetAnimatePictureActive(element.AnimatePictureActive());
    button->SetAnimateLoopPicturePasive(element.AnimateLoopPicturePasive());
    button->SetAnimateLoopPictureActive(element.AnimateLoopPictureActive());
    return button;
}

} // namespace orvel
