#pragma once
// The teachers (individuals) of the national staff file, per establishment of the base: one
// per (establishment, individual identifier); homonyms are allowed.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDisciplineGEP;
class TXiEtablissementBase;

// The kind of individual in the staff file.
enum TypeRessourceProfesseur : uint8_t { RP_Epp, RP_Local };
TLX_ENUM(TypeRessourceProfesseur, RP_Epp, RP_Local)

struct TypeProfesseurGEP {
    uint32_t Ident;
    String NumeroIndividu;
    uint32_t NumeroDiscipline; // 0 for none
    String Nom;
    String Prenom;
    String Abreviation;
    uint32_t Sexe;
    bool Traite;
    uint32_t NumeroEtablissementBase;
    TypeRessourceProfesseur TypeRessourceProf;
    String Fonction;
};
TLX_RECORD(TypeProfesseurGEP, Ident, NumeroIndividu, NumeroDiscipline, Nom, Prenom, Abreviation, Sexe, Traite,
           NumeroEtablissementBase, TypeRessourceProf, Fonction)

class TXiProfesseurGEP_Base : public TXiClientServeur<TypeProfesseurGEP> {
    TLX_CLASS(TXiProfesseurGEP_Base, TXiClientServeur<TypeProfesseurGEP>)
public:
    TXiProfesseurGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeProfesseurGEP>* IndexEtablissementNomPrenom;
    TIndexComparaison<TypeProfesseurGEP>* IndexEtablissementIndividu; // unique
    TIndexComparaison<TypeProfesseurGEP>* IndexDiscipline;

protected:
    TXiDisciplineGEP* FDisciplines;
    TXiEtablissementBase* FEtablissementsBase;
};

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
    TLX_CLASS(TXiProfesseurGEP, TXiProfesseurGEP_Base)
public:
    using TXiProfesseurGEP_Base::TXiProfesseurGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiProfesseurGEP(FDisciplines, FEtablissementsBase);
    }
    // On the base's principal establishment, of kind RP_Epp.
    void RemplirArticleDefaut(TypeProfesseurGEP& ARecord) override;

    // 0 when none.
    uint32_t ChercherParEtablissementEtNumeroIndividu(uint32_t AEtablissement, const String& ANumeroIndividu);
    // The first of the homonyms (the lowest number); 0 when none.
    uint32_t ChercherParEtablissementNomEtPrenom(uint32_t AEtablissement, const String& ANom,
                                                 const String& APrenom);
    // In individual identifier order.
    std::vector<uint32_t> NumerosParEtablissement(uint32_t AEtablissement) {
        return NumerosParChamp(IndexEtablissementIndividu, &TypeProfesseurGEP::NumeroEtablissementBase,
                               AEtablissement);
    }
    std::vector<uint32_t> NumerosParDiscipline(uint32_t ADiscipline) {
        return NumerosParChamp(IndexDiscipline, &TypeProfesseurGEP::NumeroDiscipline, ADiscipline);
    }
};
