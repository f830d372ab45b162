#include "foundation/serialisation/TexteTropLong.h"

#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(ETexteTropLong)

namespace {

String MessageTexteTropLong(const String& AParametre, int64_t ATaille, int64_t AMaximum) {
    if (AParametre.empty())
        return Format(u"Un texte reçu a %d octets : %d au plus sont acceptés.", {ATaille, AMaximum});
    return Format(u"Le texte du paramètre %s a %d octets : %d au plus sont acceptés.",
                  {AParametre, ATaille, AMaximum});
}

// The class is readable on this side before it has written any.
struct TInitialisationTexteTropLong {
    TInitialisationTexteTropLong() { ETexteTropLong::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationTexteTropLong;

} // namespace

ETexteTropLong::ETexteTropLong(const String& AParametre, int64_t ATaille, int64_t AMaximum)
    : EExceptionSerialisable(MessageTexteTropLong(AParametre, ATaille, AMaximum)), Parametre(AParametre),
      Taille(ATaille), Maximum(AMaximum) {}

ETexteTropLong ETexteTropLong::Dans(const String& AConteneur) const {
    return ETexteTropLong(Parametre.empty() ? AConteneur : AConteneur + u"." + Parametre, Taille, Maximum);
}

ETexteTropLong ETexteTropLong::ParBorne(const String& AMessage, const String& ABorne, int64_t ATaille,
                                        int64_t AMaximum) {
    ETexteTropLong e(AMessage);
    e.Parametre = ABorne;
    e.Taille = ATaille;
    e.Maximum = AMaximum;
    return e;
}

void ETexteTropLong::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(Parametre);
    AFormateur->WriteInt64(Taille);
    AFormateur->WriteInt64(Maximum);
}

void ETexteTropLong::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadString(Parametre);
    AFormateur->ReadInt64(Taille);
    AFormateur->ReadInt64(Maximum);
}
