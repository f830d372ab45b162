#pragma once
// The mark-sheet templates: which blocks and columns a pupil's mark sheet shows. One template,
// "Standard", is predefined: it can be neither modified nor deleted, and the table keeps its
// number as the template of a new class. Texts may hold "<<Période>>" and "<<BarèmeGénéral>>",
// which printing replaces.

#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

class TXiEntete;

enum TypeAffichageDestinataire : uint8_t { AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse };
TLX_ENUM(TypeAffichageDestinataire, AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse)

// Scoped: its value names are those of the lateness reasons' origins.
enum class TypeOrigineCreationMaquetteReleve : uint8_t { OCMR_Utilisateur, OCMR_Pre_Standard };
TLX_ENUM(TypeOrigineCreationMaquetteReleve, TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur,
         TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard)

enum TypeBlocsPiedDeReleve : uint8_t { BPR_VieScolaire, BPR_Appreciation };
TLX_ENUM(TypeBlocsPiedDeReleve, BPR_VieScolaire, BPR_Appreciation)

struct TypeEsthetiqueReleve {
    bool AvecCadre;
    TColor CouleurFond;
};
TLX_RECORD(TypeEsthetiqueReleve, AvecCadre, CouleurFond)
using TypeParamEsthetiqueReleve = TTableauIndexe<TypeBlocsPiedDeReleve, TypeEsthetiqueReleve>;

// The background of a foot block that has none of its own.
inline constexpr TColor CouleurFondBlanc = 0xFFFFFF;

struct TypeMaquetteReleve {
    uint32_t Ident;
    TypeOrigineCreationMaquetteReleve OrigineCreation;
    String Libelle; // unique
    String TitreReleve;
    String TitreDevoirBareme; // printed after an assignment's mark to give its scale
    bool AfficherEnteteEtablissement;
    String NomEntete;
    bool AfficherNaissance;
    bool AfficherRegime;
    bool AfficherEtabPrecedent;
    bool AfficherVilleEtabPrecedent;
    bool AfficherPhotoEleve;
    bool AfficherNoNational;
    bool AfficherRedoublant;
    bool AfficherEffectif;
    bool AfficherMEF;
    bool AfficherDate;
    bool AfficherProfPrincipal;
    bool AfficherConseilDeClasse;
    bool AfficherCadreAdresse;
    TypeAffichageDestinataire AfficherDestinataire;
    bool DestinataireFormatEnveloppe;
    bool DestinataireNomPlusPrenom;
    bool Afficher2ndPrenom;
    bool AfficherMention;
    String TexteMention;
    bool AjoutMentionNoDePage;
    bool AfficherCommentaire;
    bool AfficherCoefficients;
    bool AfficherDateDevoir;
    bool AfficherMoyenneGenerale;
    bool AfficherMoyenneClasse;
    bool AfficherClassement;
    bool AfficherMoyenneDevoirs;
    bool AfficheMoyennesInfEtSup;
    bool AfficheMoyennesAnneeEtPeriode;
    bool AfficherAppreciations;
    bool AfficherAppreciationParSousService;
    bool AfficherAbsence;
    bool AfficherHCoursManquees;
    bool AfficherAbsenceInjustifiees;
    bool AfficherRetard;
    bool AfficherPunition;
    bool AfficherSanction;
    bool AfficherNombreAbsence;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherAppreciationPiedDeReleve;
    bool AppliquerOrdreMatiereBulletin;
    bool AfficherSignature;
    bool AfficherNomSignataire;
    bool AfficherNomCoSignataire;
    String NomCoSignataire;
    bool AfficherCoSignature;
    bool OrientationPortrait;
    String NomSignataire;
    TypeParamEsthetiqueReleve EsthetiqueReleve;
    bool AfficherCompetences;
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    uint32_t NumeroEntete; // the letter header, required
};
TLX_RECORD(TypeMaquetteReleve, Ident, OrigineCreation, Libelle, TitreReleve, TitreDevoirBareme,
           AfficherEnteteEtablissement, NomEntete, AfficherNaissance, AfficherRegime, AfficherEtabPrecedent,
           AfficherVilleEtabPrecedent, AfficherPhotoEleve, AfficherNoNational, AfficherRedoublant,
           AfficherEffectif, AfficherMEF, AfficherDate, AfficherProfPrincipal, AfficherConseilDeClasse,
           AfficherCadreAdresse, AfficherDestinataire, DestinataireFormatEnveloppe, DestinataireNomPlusPrenom,
           Afficher2ndPrenom, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherCommentaire,
           AfficherCoefficients, AfficherDateDevoir, AfficherMoyenneGenerale, AfficherMoyenneClasse,
           AfficherClassement, AfficherMoyenneDevoirs, AfficheMoyennesInfEtSup, AfficheMoyennesAnneeEtPeriode,
           AfficherAppreciations, AfficherAppreciationParSousService, AfficherAbsence, AfficherHCoursManquees,
           AfficherAbsenceInjustifiees, AfficherRetard, AfficherPunition, AfficherSanction,
           AfficherNombreAbsence, AfficherNombreAbsenceInternat, AfficherNombreAbsenceDemiPension,
           AfficherCachetEtablissement, AfficherAppreciationPiedDeReleve, AppliquerOrdreMatiereBulletin,
           AfficherSignature, AfficherNomSignataire, AfficherNomCoSignataire, NomCoSignataire,
           AfficherCoSignature, OrientationPortrait, NomSignataire, EsthetiqueReleve, AfficherCompetences,
           AfficherItemsValides, AfficherEvaluations, NumeroEntete)

class TXiMaquetteReleve_Base : public TXiClientServeur<TypeMaquetteReleve> {
    TLX_CLASS(TXiMaquetteReleve_Base, TXiClientServeur<TypeMaquetteReleve>)
public:
    explicit TXiMaquetteReleve_Base(TXiEntete* AEntetes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeMaquetteReleve>* IndexLibelle; // unique
    TIndexComparaison<TypeMaquetteReleve>* IndexOrigine; // the predefined template alone
    TIndexComparaison<TypeMaquetteReleve>* IndexEntete;

protected:
    TXiEntete* FEntetes;
};

class TXiMaquetteReleve : public TXiMaquetteReleve_Base {
    TLX_CLASS(TXiMaquetteReleve, TXiMaquetteReleve_Base)
public:
    using TXiMaquetteReleve_Base::TXiMaquetteReleve_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiMaquetteReleve(FEntetes); }
    void RemplirArticleDefaut(TypeMaquetteReleve& ARecord) override;
    TypeModeIndexation FiltreIndex(const TypeMaquetteReleve& ARecord) override {
        return ModeIndexOrigineCreation(uint32_t(ARecord.OrigineCreation));
    }
    // Only an existing template made by a user.
    bool EstModifiable(uint32_t ANumero) override { return EstMaquetteUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstMaquetteUtilisateur(ANumero); }
    bool EstMaquetteUtilisateur(uint32_t ANumero) const;
    // Also forgets the standard template.
    void Vider() override;

    // 0 until found or made.
    uint32_t NumeroMaquetteStandard() const { return FNumeroMaquetteStandard; }
    // Finds the predefined template, else the template named "Standard" (which then becomes
    // it), else (unless only looking) creates it with the default values; remembers it.
    uint32_t TrouverOuCreerMaquetteStandard(bool ARechercheSeule);
    std::vector<uint32_t> MaquettesDeLEntete(uint32_t AEntete) {
        return NumerosParChamp(IndexEntete, &TypeMaquetteReleve::NumeroEntete, AEntete);
    }
    // "Standard" ignoring case, blanks and control characters around it (older stored
    // templates wrote it so).
    static bool EstNomStandard(StringView ANom);

private:
    uint32_t FNumeroMaquetteStandard = 0;
};
