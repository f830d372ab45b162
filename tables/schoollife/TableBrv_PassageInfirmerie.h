#pragma once
// The visits of pupils to the infirmary: when the pupil left and came back, who accompanied,
// the kind of care and its outcome. A pupil leaves at most once at a given time.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;

enum TypeTypeInterventionInfirmerie : uint8_t { TII_Aucun, TII_Breve, TII_Prolongee, TII_Temporaire };
TLX_ENUM(TypeTypeInterventionInfirmerie, TII_Aucun, TII_Breve, TII_Prolongee, TII_Temporaire)

enum TypeIssueInterventionInfirmerie : uint8_t { III_Aucun, III_Hospitalisation, III_RetourClasse, III_RetourDomicile };
TLX_ENUM(TypeIssueInterventionInfirmerie, III_Aucun, III_Hospitalisation, III_RetourClasse, III_RetourDomicile)

struct TypePassageInfirmerie {
    uint32_t Ident;
    uint32_t NumeroEleve;
    TDateTime HeureDepart; // date and time the pupil left for the infirmary
    TDateTime HeureRetour;
    uint32_t NumeroAccompagnateur; // the pupil who accompanied, 0 for none
    String Commentaire;
    bool HorsCours;
    TypeTypeInterventionInfirmerie TypeIntervention;
    TypeIssueInterventionInfirmerie IssueIntervention;
    bool Confidentiel;
    bool PublicationWeb;
};
TLX_RECORD(TypePassageInfirmerie, Ident, NumeroEleve, HeureDepart, HeureRetour, NumeroAccompagnateur, Commentaire,
           HorsCours, TypeIntervention, IssueIntervention, Confidentiel, PublicationWeb)

class TXiPassageInfirmerie_Base : public TXiClientServeur<TypePassageInfirmerie> {
    TLX_CLASS(TXiPassageInfirmerie_Base, TXiClientServeur<TypePassageInfirmerie>)
public:
    explicit TXiPassageInfirmerie_Base(TXiEleve* AEleves);

    void DeclarerReferencements() override;
    TXiEleve* Eleves() const { return FEleves; }

    TIndexComparaison<TypePassageInfirmerie>* IndexEleveDepart; // unique
    TIndexComparaison<TypePassageInfirmerie>* IndexDepart;
    TIndexComparaison<TypePassageInfirmerie>* IndexAccompagnateur;

private:
    TXiEleve* FEleves;
};

class TXiPassageInfirmerie : public TXiPassageInfirmerie_Base {
    TLX_CLASS(TXiPassageInfirmerie, TXiPassageInfirmerie_Base)
public:
    using TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiPassageInfirmerie(Eleves()); }

    // The visit with exactly that departure; 0 when none.
    uint32_t PassageDEleveAHeure(uint32_t AEleve, TDateTime AHeureDepart);
    // By increasing departure.
    std::vector<uint32_t> PassagesDEleve(uint32_t AEleve);
    std::vector<uint32_t> PassagesDAccompagnateur(uint32_t AAccompagnateur);
    // The visits that meet the span: departure before AFin and return after ADebut (both
    // strict), by increasing departure.
    std::vector<uint32_t> PassagesDEleveEntre(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
    // The visits whose departure falls on the day of AJour.
    std::vector<uint32_t> PassagesDEleveLeJour(uint32_t AEleve, TDateTime AJour);
    // Every visit by increasing departure up to the day of ADate, that day included or not.
    std::vector<uint32_t> PassagesJusquAu(TDateTime ADate, bool AInclus);
};
