#include "data/verification/OptionsVerification.h"

TLX_CLASS_IMPL(TImplOptionsVerification)
TLX_CLASS_IMPL(TOptionsVerificationArticle)
TLX_CLASS_IMPL(TChaineVerification)

ComPtr<IOptionsVerification> TImplOptionsVerification::SetArretDemande(bool AArretDemande) {
    FArretDemande = AArretDemande;
    return ComPtr<IOptionsVerification>(this);
}

ComPtr<IOptionsVerification> CreerOptionsVerification(TypeOptionsVerification AOptions) {
    return ComPtr<IOptionsVerification>(new TImplOptionsVerification(AOptions));
}

String TChaineVerification::StrOptionVerification(TypeOptionVerification AOption) {
    switch (AOption) {
    case OV_AvecCorrection:
        return u"OV_AvecCorrection";
    case OV_ArretSurErreur:
        return u"OV_ArretSurErreur";
    case OV_AvecMessage:
        return u"OV_AvecMessage";
    case OV_InvocationManuelle:
        return u"OV_InvocationManuelle";
    case OV_FinDeLecture:
        return u"OV_FinDeLecture";
    }
    return u"Inconnu";
}

String TChaineVerification::StrOptionsVerification(TypeOptionsVerification AOptions) {
    String texte = u"[";
    bool premier = true;
    int64_t v = TypeOptionsVerification::Min;
    while (v <= TypeOptionsVerification::Max) {
        if (!AOptions.Contains(TypeOptionVerification(v))) {
            ++v;
            continue;
        }
        int64_t fin = v;
        while (fin < TypeOptionsVerification::Max && AOptions.Contains(TypeOptionVerification(fin + 1)))
            ++fin;
        if (!premier) texte += u",";
        premier = false;
        texte += StrOptionVerification(TypeOptionVerification(v));
        if (fin > v) texte += u".." + StrOptionVerification(TypeOptionVerification(fin));
        v = fin + 1;
    }
    return texte + u"]";
}
