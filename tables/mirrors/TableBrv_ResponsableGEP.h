#pragma once
// The guardians of the national pupil-administration file: one per (surname, first names,
// first address line, civility). The rows have no persistent identifier: they are designated
// by article number only.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCivilite;
class TXiPays;
class TXiProfession;
class TXiSituation;

struct TypeResponsableGEP {
    String Nom;
    String Prenoms;
    String Adresse1;
    String Adresse2;
    String Adresse3;
    String Adresse4;
    String CodePostal;
    String Ville;
    String Departement;
    uint32_t NumeroPays;
    String Email;
    String Telephone;
    String TelephonePortable;
    String AutreTelephone;
    uint32_t NumeroCivilite;
    bool AvecSMS;
    uint32_t NumeroSituation;
    uint32_t NumeroProfession;
    bool AdressePrivee;
    uint32_t IdPrv; // 4294967295 while none is allotted
    uint32_t IdentSconet;
};
TLX_RECORD(TypeResponsableGEP, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville,
           Departement, NumeroPays, Email, Telephone, TelephonePortable, AutreTelephone, NumeroCivilite,
           AvecSMS, NumeroSituation, NumeroProfession, AdressePrivee, IdPrv, IdentSconet)

class TXiResponsableGEP_Base : public TXiClientServeur<TypeResponsableGEP> {
    TLX_CLASS(TXiResponsableGEP_Base, TXiClientServeur<TypeResponsableGEP>)
public:
    // No ident index.
    TXiResponsableGEP_Base(TXiCivilite* ACivilites, TXiPays* APays, TXiProfession* AProfessions,
                           TXiSituation* ASituations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeResponsableGEP>* IndexIdentite; // unique
    TIndexComparaison<TypeResponsableGEP>* IndexCivilite;
    TIndexComparaison<TypeResponsableGEP>* IndexIdentSconet;
    TIndexComparaison<TypeResponsableGEP>* IndexPays;
    TIndexComparaison<TypeResponsableGEP>* IndexProfession;
    TIndexComparaison<TypeResponsableGEP>* IndexSituation;

protected:
    TXiCivilite* FCivilites;
    TXiPays* FPays;
    TXiProfession* FProfessions;
    TXiSituation* FSituations;
};

class TXiResponsableGEP : public TXiResponsableGEP_Base {
    TLX_CLASS(TXiResponsableGEP, TXiResponsableGEP_Base)
public:
    static constexpr uint32_t IdPrvNonAttribue = 4294967295u;

    using TXiResponsableGEP_Base::TXiResponsableGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiResponsableGEP(FCivilites, FPays, FProfessions, FSituations);
    }
    // No IdPrv allotted.
    void RemplirArticleDefaut(TypeResponsableGEP& ARecord) override;

    // Texts ignoring case; with ATolerant, also accents and surrounding blanks, the first
    // candidate of the identity index alone. The civility must be the same. 0 when none.
    uint32_t ChercherParIdentite(const String& ANom, const String& APrenoms, bool ATolerant,
                                 uint32_t ACivilite, const String& AAdresse1);
    std::vector<uint32_t> NumerosParCivilite(uint32_t N) {
        return NumerosParChamp(IndexCivilite, &TypeResponsableGEP::NumeroCivilite, N);
    }
    std::vector<uint32_t> NumerosParPays(uint32_t N) {
        return NumerosParChamp(IndexPays, &TypeResponsableGEP::NumeroPays, N);
    }
    std::vector<uint32_t> NumerosParProfession(uint32_t N) {
        return NumerosParChamp(IndexProfession, &TypeResponsableGEP::NumeroProfession, N);
    }
    std::vector<uint32_t> NumerosParSituation(uint32_t N) {
        return NumerosParChamp(IndexSituation, &TypeResponsableGEP::NumeroSituation, N);
    }
};
