#include "tables/timetable/Type_IdentiteViolation.h"

#include "foundation/serialisation/Formatter.h"
#include "foundation/serialisation/SingletonInfosGlobales.h"

namespace {

template <class T>
int32_t ComparerOctetsIdentite(const T& A, const T& B) {
    const int r = std::memcmp(&A, &B, sizeof(T));
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

} // namespace

int32_t ComparerIdentitesViolations(const void* A, const void* B) {
    const auto& a = *static_cast<const TypeIdentiteViolation*>(A);
    const auto& b = *static_cast<const TypeIdentiteViolation*>(B);
    int32_t r = ComparerOctetsIdentite(a.FGenreRessource, b.FGenreRessource);
    if (r == 0) r = ComparerOctetsIdentite(a.FNumeroRessource, b.FNumeroRessource);
    if (r == 0) r = ComparerOctetsIdentite(a.FPremierJour, b.FPremierJour);
    if (r == 0) r = ComparerOctetsIdentite(a.FDernierJour, b.FDernierJour);
    if (r == 0) r = ComparerOctetsIdentite(a.FPlage, b.FPlage);
    if (r == 0) r = ComparerOctetsIdentite(a.FDiagnostic, b.FDiagnostic);
    if (r == 0) r = ComparerOctetsIdentite(a.FNumeroContrainteMatiere, b.FNumeroContrainteMatiere);
    return r;
}

class TComparerIdentiteViolation : public TComparerDecl {
    TLX_CLASS(TComparerIdentiteViolation, TComparerDecl)
public:
    static TComparateur_ GetComparateur(TClasseComparerDecl) { return &ComparerIdentitesViolations; }
};
TLX_CLASS_IMPL(TComparerIdentiteViolation)

TLX_ATTRIBUTS(TypeIdentiteViolation, DefaultComparer(&TComparerIdentiteViolation::ClassInfo))

void TypeQuantiteViolation::Serialiser(IFormatterTypesSimples& AFormateur) const {
    AFormateur.WriteBuffer(Octets, int32_t(Taille));
}

void TypeQuantiteViolation::Deserialiser(IFormatterTypesSimples& AFormateur) {
    AFormateur.ReadBuffer(Octets, int32_t(Taille));
}
