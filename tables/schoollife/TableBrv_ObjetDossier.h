#pragma once
// The objects (subjects) of pupil files, within a category. Three are predefined and can be
// neither modified nor deleted (a letter sent for an internship, the two reports of
// absenteeism); the examples are free. A label is unique within its category.

#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

// The category of a pupil file and of the objects of its files.
enum TypeGenreCategorieDossier : uint8_t {
    CD_Comportement,
    CD_Absenteisme,
    CD_Sante,
    CD_Social,
    CD_Divers,
    CD_Stage,
    CD_Aucun
};
TLX_ENUM(TypeGenreCategorieDossier, CD_Comportement, CD_Absenteisme, CD_Sante, CD_Social, CD_Divers, CD_Stage,
         CD_Aucun)

enum TypeOrigineCreationObjetDossier : uint8_t {
    OCOD_Utilisateur,
    OCOD_Pre_Stage_EnvoieCourrier,
    OCOD_Expl_Stage_EnvoiFax,
    OCOD_Expl_Stage_VisiteEntreprise,
    OCOD_Expl_Stage_AppelTel,
    OCOD_Expl_Stage_Autres,
    OCOD_Expl_Social_AccidentParent,
    OCOD_Expl_Social_DecesFratrie,
    OCOD_Expl_Social_DecesPArent,
    OCOD_Expl_Social_Demenagement,
    OCOD_Expl_Social_Divorce,
    OCOD_Expl_Social_MaladieParent,
    OCOD_Expl_Sante_Accident,
    OCOD_Expl_Sante_Maladie,
    OCOD_Expl_Sante_Hospitalisation,
    OCOD_Expl_Comportement_ViolencePhysique,
    OCOD_Expl_Comportement_Insulte,
    OCOD_Expl_Comportement_Degradation,
    OCOD_Expl_Comportement_Incivisme,
    OCOD_Expl_Comportement_Dissipation,
    OCOD_Pre_Absenteisme_SignalementALaFamille,
    OCOD_Pre_Absenteisme_SignalementAcademique,
    OCOD_Expl_AbsencesNonJustifieesMultiples
};
TLX_ENUM(TypeOrigineCreationObjetDossier, OCOD_Utilisateur, OCOD_Pre_Stage_EnvoieCourrier,
         OCOD_Expl_Stage_EnvoiFax, OCOD_Expl_Stage_VisiteEntreprise, OCOD_Expl_Stage_AppelTel,
         OCOD_Expl_Stage_Autres, OCOD_Expl_Social_AccidentParent, OCOD_Expl_Social_DecesFratrie,
         OCOD_Expl_Social_DecesPArent, OCOD_Expl_Social_Demenagement, OCOD_Expl_Social_Divorce,
         OCOD_Expl_Social_MaladieParent, OCOD_Expl_Sante_Accident, OCOD_Expl_Sante_Maladie,
         OCOD_Expl_Sante_Hospitalisation, OCOD_Expl_Comportement_ViolencePhysique,
         OCOD_Expl_Comportement_Insulte, OCOD_Expl_Comportement_Degradation, OCOD_Expl_Comportement_Incivisme,
         OCOD_Expl_Comportement_Dissipation, OCOD_Pre_Absenteisme_SignalementALaFamille,
         OCOD_Pre_Absenteisme_SignalementAcademique, OCOD_Expl_AbsencesNonJustifieesMultiples)

struct TypeObjetDossier {
    uint32_t Ident;
    TypeOrigineCreationObjetDossier OrigineCreation;
    TypeGenreCategorieDossier GenreCategorieDossier;
    String Libelle;          // unique within the category
    bool DossierObligatoire; // an incident with this object requires a file
    TColor Couleur;
};
TLX_RECORD(TypeObjetDossier, Ident, OrigineCreation, GenreCategorieDossier, Libelle, DossierObligatoire,
           Couleur)

class TXiObjetDossier_Base : public TXiClientServeur<TypeObjetDossier> {
    TLX_CLASS(TXiObjetDossier_Base, TXiClientServeur<TypeObjetDossier>)
public:
    TXiObjetDossier_Base();

    TIndexComparaison<TypeObjetDossier>* IndexCategorieLibelle; // unique
    TIndexComparaison<TypeObjetDossier>* IndexOrigine;          // predefined and examples, unique
};

class TXiObjetDossier : public TXiObjetDossier_Base {
    TLX_CLASS(TXiObjetDossier, TXiObjetDossier_Base)
public:
    void RemplirArticleDefaut(TypeObjetDossier& ARecord) override;
    TypeModeIndexation FiltreIndex(const TypeObjetDossier& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return !EstObjetPredefini(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstObjetPredefini(ANumero); }

    // One of the three predefined objects; False for a number that designates no article.
    bool EstObjetPredefini(uint32_t ANumero) const;
    static bool EstOriginePredefinie(TypeOrigineCreationObjetDossier AOrigine);
    // False for 0 or a missing object.
    bool ObjetExigeDossier(uint32_t ANumero) const;

    // The letter-sending object, as the objects' manager of initial articles last found or made
    // it; 0 before, or once the table is emptied.
    uint32_t NumeroObjetEnvoiCourrier() const { return FNumeroObjetEnvoiCourrier; }
    void SetNumeroObjetEnvoiCourrier(uint32_t ANumero) { FNumeroObjetEnvoiCourrier = ANumero; }
    void Vider() override;

private:
    uint32_t FNumeroObjetEnvoiCourrier = 0;
};
