#include "foundation/serialisation/BaseComparer.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/text/Comparaisons.h"
#include "platform/Locale.h"

#include <cstring>

TLX_CLASS_IMPL(TBaseComparer)
TLX_CLASS_IMPL(TComparerDecl)

namespace {

// Fields may sit anywhere in a record: read them without assuming alignment.
template <class T>
T Lire(const void* AAdresse) {
    T v;
    std::memcpy(&v, AAdresse, sizeof v);
    return v;
}

template <class T>
int32_t Comparer(const void* A, const void* B) {
    const T a = Lire<T>(A), b = Lire<T>(B);
    return a < b ? -1 : b < a ? 1 : 0;
}

String TexteCourt(const void* AValeur) {
    const auto* octets = static_cast<const uint8_t*>(AValeur);
    return TEncoding::Default()->GetString(octets + 1, octets[0]);
}

int32_t Signe(int32_t AComparaison) {
    return AComparaison < 0 ? -1 : AComparaison > 0 ? 1 : 0;
}

} // namespace

int32_t TBaseComparer::ComparerAnsiChar(const void* A, const void* B) {
    return Comparer<uint8_t>(A, B);
}
int32_t TBaseComparer::ComparerBoolean(const void* A, const void* B) {
    return Comparer<uint8_t>(A, B);
}
int32_t TBaseComparer::ComparerByte(const void* A, const void* B) {
    return Comparer<uint8_t>(A, B);
}
int32_t TBaseComparer::ComparerChar(const void* A, const void* B) {
    return Comparer<uint16_t>(A, B);
}
int32_t TBaseComparer::ComparerWord(const void* A, const void* B) {
    return Comparer<uint16_t>(A, B);
}
int32_t TBaseComparer::ComparerCardinal(const void* A, const void* B) {
    return Comparer<uint32_t>(A, B);
}
int32_t TBaseComparer::ComparerInteger(const void* A, const void* B) {
    return Comparer<int32_t>(A, B);
}
int32_t TBaseComparer::ComparerLongInt(const void* A, const void* B) {
    return Comparer<int32_t>(A, B);
}
int32_t TBaseComparer::ComparerInt64(const void* A, const void* B) {
    return Comparer<int64_t>(A, B);
}
int32_t TBaseComparer::ComparerDate(const void* A, const void* B) {
    return Comparer<double>(A, B);
}
int32_t TBaseComparer::ComparerDouble(const void* A, const void* B) {
    return Comparer<double>(A, B);
}

int32_t TBaseComparer::ComparerMois(const void* A, const void* B) {
    int annee, mois, jour;
    DecodeDate(Lire<double>(A), annee, mois, jour);
    const int32_t a = annee * 12 + mois;
    DecodeDate(Lire<double>(B), annee, mois, jour);
    const int32_t b = annee * 12 + mois;
    return a < b ? -1 : b < a ? 1 : 0;
}

int32_t TBaseComparer::ComparerReal(const void* A, const void* B) {
    int32_t r;
    ComparerReelsTolerance(Lire<double>(A), Lire<double>(B), r);
    return r;
}

int32_t TBaseComparer::ComparerShortString(const void* A, const void* B) {
    return Signe(ComparerChainesLocales(TexteCourt(A), TexteCourt(B), 0));
}

int32_t TBaseComparer::ComparerShortTexte(const void* A, const void* B) {
    return Signe(ComparerChainesLocales(TexteCourt(A), TexteCourt(B), platform::NORM_IGNORECASE));
}

int32_t TBaseComparer::ComparerString(const void* A, const void* B) {
    int32_t r;
    ComparerChainesCasse(*static_cast<const String*>(A), *static_cast<const String*>(B), r);
    return r;
}

int32_t TBaseComparer::ComparerTexte(const void* A, const void* B) {
    int32_t r;
    ComparerChaines(*static_cast<const String*>(A), *static_cast<const String*>(B), r);
    return r;
}

int32_t TBaseComparer::ComparerTexteCompact(const void* A, const void* B) {
    int32_t r;
    ComparerChaines(static_cast<const TTexteCompact*>(A)->Texte(), static_cast<const TTexteCompact*>(B)->Texte(), r);
    return r;
}

int32_t TBaseComparer::ComparerTObject(const void* A, const void* B) {
    return Comparer<uintptr_t>(A, B);
}

int32_t TBaseComparer::ComparerTGUID(const void* A, const void* B) {
    int32_t r;
    ComparerMemoire(A, B, 16, r);
    return r;
}

TComparateur_ TComparerDecl::GetComparateur(TClasseComparerDecl) {
    throw EAbstractError(rtl_messages::SAbstractError);
}
