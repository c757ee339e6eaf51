// The RTF control words the reader acts on. Every other word is ignored, and a
// group opened by an unknown word after "\*" is skipped whole.
#pragma once

#include <cstdint>
#include <string_view>

namespace rtf {

enum class Kw : uint8_t {
    Unknown,
    // destinations
    SkipDest,  ///< a destination whose content is never body text
    FontTable,
    ColorTable,
    Pict,
    Field,
    FldInst,
    FldRslt,
    Upr,
    Ud,
    Transparent,  ///< a destination whose content is read as if the group were plain
    // document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    PaperW,
    MargL,
    MargR,
    Deff,
    DefTab,
    // font table
    F,
    FCharset,
    Cpg,
    FRoman,
    FSwiss,
    FModern,
    FScript,
    FDecor,
    // colour table
    Red,
    Green,
    Blue,
    // character
    Plain,
    B,
    I,
    Ul,
    UlNone,
    Strike,
    Fs,
    Cf,
    Cb,
    Highlight,
    ChCbPat,
    Super,
    Sub,
    NoSuperSub,
    V,
    // paragraph
    Pard,
    Par,
    Line,
    Tab,
    Ql,
    Qc,
    Qr,
    Qj,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    Sl,
    SlMult,
    Tx,
    InTbl,
    Page,
    Sect,
    // tables
    Trowd,
    Cellx,
    Cell,
    Row,
    NestCell,
    NestRow,
    // Unicode
    U,
    Uc,
    // pictures
    PngBlip,
    JpegBlip,
    OtherBlip,
    PicWGoal,
    PicHGoal,
    PicScaleX,
    PicScaleY,
    // characters
    EmDash,
    EnDash,
    Bullet,
    LQuote,
    RQuote,
    LDblQuote,
    RDblQuote,
    EmSpace,
    EnSpace,
    QmSpace,
    Zwj,
    Zwnj,
    LtrMark,
    RtlMark,
};

Kw keyword(std::string_view name);

}  // namespace rtf
