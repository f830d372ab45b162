#include "foundation/text/ChaineCourteDecl.h"

#include "foundation/serialisation/Formatter.h"
#include "foundation/serialisation/SingletonInfosGlobales.h"
#include "foundation/text/Comparaisons.h"
#include "platform/Locale.h"

#include <algorithm>

TLX_CLASS_IMPL(TComparerChaineCourte)
TLX_CLASS_IMPL(TComparerChaineCourteAnsi)
TLX_CLASS_IMPL(TAuxSerializerChaineCourte)
TLX_CLASS_IMPL(TAuxStringReprChaineCourte)
TLX_CLASS_IMPL(TAuxStringReprChaineCourteAnsi)

#define TLX_DEFINIR_COMPAGNONS_(N, Suffixe)                                                                  \
    TLX_CLASS_IMPL(TComparerChaineCourte##N##Suffixe)                                                          \
    TLX_CLASS_IMPL(TSerialisateurChaineCourte##N##Suffixe)                                                     \
    TLX_CLASS_IMPL(TStringReprChaineCourte##N##Suffixe)                                                        \
    TLX_ATTRIBUTS(TypeChaineCourte##N##Suffixe, DefaultComparer(&TComparerChaineCourte##N##Suffixe::ClassInfo), \
                  DefaultSerializer(&TSerialisateurChaineCourte##N##Suffixe::ClassInfo),                       \
                  DefaultStringRepr(&TStringReprChaineCourte##N##Suffixe::ClassInfo))
#define TLX_DEFINIR_COMPAGNONS(N) TLX_DEFINIR_COMPAGNONS_(N, )
#define TLX_DEFINIR_COMPAGNONS_ANSI(N) TLX_DEFINIR_COMPAGNONS_(N, Ansi)

TLX_CHAINES_COURTES(TLX_DEFINIR_COMPAGNONS)
TLX_CHAINES_COURTES_ANSI(TLX_DEFINIR_COMPAGNONS_ANSI)

namespace {

// The members' layout: the length word, then the characters right after it.
StringView VueBornee(const void* AContenu, size_t ACapacite) {
    const auto* octets = static_cast<const uint8_t*>(AContenu);
    uint16_t longueur;
    std::memcpy(&longueur, octets, sizeof longueur);
    return StringView(reinterpret_cast<const char16_t*>(octets + sizeof longueur),
                      std::min<size_t>(longueur, ACapacite));
}
char16_t* Caracteres(void* AContenu) {
    return reinterpret_cast<char16_t*>(static_cast<uint8_t*>(AContenu) + sizeof(uint16_t));
}
void Affecter(void* AContenu, size_t ACapacite, StringView ATexte) {
    const auto longueur = uint16_t(AffecterChaineCourte(Caracteres(AContenu), ACapacite, ATexte));
    std::memcpy(AContenu, &longueur, sizeof longueur);
}

std::string_view VueAnsiBornee(const void* AContenu, size_t ACapacite) {
    const auto* octets = static_cast<const uint8_t*>(AContenu);
    return std::string_view(reinterpret_cast<const char*>(octets + 1), std::min<size_t>(octets[0], ACapacite));
}
String TexteAnsiBorne(const void* AContenu, size_t ACapacite) {
    const std::string_view vue = VueAnsiBornee(AContenu, ACapacite);
    return TexteChaineCourteAnsi(vue.data(), vue.size(), ACapacite);
}
void AffecterAnsi(void* AContenu, size_t ACapacite, StringView ATexte) {
    auto* octets = static_cast<uint8_t*>(AContenu);
    octets[0] = uint8_t(AffecterChaineCourteAnsi(reinterpret_cast<char*>(octets + 1), ACapacite, ChaineEnAnsi(ATexte)));
}

} // namespace

int32_t ComparerChaineCourte(const void* A, const void* B, size_t ACapacite) {
    return ComparerChainesLocales(VueBornee(A, ACapacite), VueBornee(B, ACapacite), platform::NORM_IGNORECASE);
}

int32_t ComparerChaineCourteAnsi(const void* A, const void* B, size_t ACapacite) {
    return ComparerChainesLocales(TexteAnsiBorne(A, ACapacite), TexteAnsiBorne(B, ACapacite),
                                  platform::NORM_IGNORECASE);
}

int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter,
                               size_t ACapacite) {
    if (AMode == mSerialise) {
        const auto* octets = static_cast<const uint8_t*>(AContenu);
        uint16_t longueur;
        std::memcpy(&longueur, octets, sizeof longueur);
        return AFormatter->WriteString(TexteChaineCourte(Caracteres(AContenu), longueur, ACapacite));
    }
    // What is read comes from a peer or a stream: a writer of the family never writes more than
    // the capacity, so a longer text is damage and fails the read rather than being cut.
    String texte;
    const int32_t resultat = AFormatter->ReadString(texte);
    if (resultat >= 0 && texte.size() > ACapacite)
        throw EReadError(MessageLongueurChaineCourte(texte.size(), ACapacite, false));
    if (resultat >= 0) Affecter(AContenu, ACapacite, texte);
    return resultat;
}

int32_t SerialiserChaineCourteAnsi(TypeModeSerialisation AMode, void* AContenu,
                                   IFormatterTypesSimples* AFormatter, size_t ACapacite) {
    if (AMode == mSerialise) {
        const auto* octets = static_cast<const uint8_t*>(AContenu);
        return AFormatter->WriteString(
            TexteChaineCourteAnsi(reinterpret_cast<const char*>(octets + 1), octets[0], ACapacite));
    }
    String texte;
    const int32_t resultat = AFormatter->ReadString(texte);
    if (resultat >= 0) AffecterAnsi(AContenu, ACapacite, texte);
    return resultat;
}

String TAuxStringReprChaineCourte::TexteRepr(const void* AContenu, size_t ACapacite) {
    return String(VueBornee(AContenu, ACapacite));
}

bool TAuxStringReprChaineCourte::LireRepr(void* AContenu, const String& ARepr, size_t ACapacite) {
    Affecter(AContenu, ACapacite, ARepr);
    return true;
}

String TAuxStringReprChaineCourteAnsi::TexteRepr(const void* AContenu, size_t ACapacite) {
    return TexteAnsiBorne(AContenu, ACapacite);
}

bool TAuxStringReprChaineCourteAnsi::LireRepr(void* AContenu, const String& ARepr, size_t ACapacite) {
    AffecterAnsi(AContenu, ACapacite, ARepr);
    return true;
}
