#pragma once
// The sub-subjects: subdivisions of one subject (their mother subject), used by the
// sub-services of the teaching services. A label is unique among the sub-subjects of one
// mother subject.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiMatiere;

struct TypeSousMatiere {
    uint32_t Ident;
    uint32_t NumeroMatiereMere; // required
    String Libelle;
};
TLX_RECORD(TypeSousMatiere, Ident, NumeroMatiereMere, Libelle)

class TXiSousMatiere_Base : public TXiClientServeur<TypeSousMatiere> {
    TLX_CLASS(TXiSousMatiere_Base, TXiClientServeur<TypeSousMatiere>)
public:
    explicit TXiSousMatiere_Base(TXiMatiere* AMatieres);

    void DeclarerReferencements() override;
    TXiMatiere* Matieres() const { return FMatieres; }

    // The sub-subject of that mother subject and label (ignoring case); 0 when none.
    uint32_t ChercherParLibelle(uint32_t AMatiereMere, const String& ALibelle);
    // With AApproche, the label ignoring case, accents and surrounding blanks (the first
    // candidate of the index alone, which must be of that mother subject); else
    // ChercherParLibelle.
    uint32_t ChercherParLibelleSansCasseNiAccents(uint32_t AMatiereMere, const String& ALibelle, bool AApproche);
    // In label order.
    std::vector<uint32_t> NumerosSousMatieresDeLaMatiere(uint32_t AMatiereMere);
    // 0 or empty when the sub-subject does not exist.
    uint32_t GetNumeroMatiereMere(uint32_t ASousMatiere) const;
    String GetLibelle(uint32_t ASousMatiere) const;

    TIndexComparaison<TypeSousMatiere>* IndexMereLibelle; // unique
    TIndexComparaison<TypeSousMatiere>* IndexLibelle;

protected:
    TXiMatiere* FMatieres;
};

class TXiSousMatiere : public TXiSousMatiere_Base {
    TLX_CLASS(TXiSousMatiere, TXiSousMatiere_Base)
public:
    using TXiSousMatiere_Base::TXiSousMatiere_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSousMatiere(FMatieres); }
};
