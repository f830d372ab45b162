#pragma once
// The printing gallery ("c86"): the preview of a three-page report and its "Pages à imprimer"
// dialog; and the demonstration report it shows, which the preview's tests print too.

#include "printing/rapports/Cibles.h"
#include "printing/rapports/Rapport.h"

#include <QString>

#include <cstdint>

// A report of one page per teacher (a title and the week's courses, a header and a footer) on
// a PDF target writing into ADossier as "<job>.pdf", or "<job> <teacher>.pdf" one per teacher.
struct TRapportDemonstration {
    TRapportDemonstration(int32_t APages, const QString& ADossier);
    TRapport R;
    TCibleRapportPDF Pdf;
};

bool RendreGalerieC86(const QString& ADossier);
