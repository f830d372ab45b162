#pragma once
// The report-card layouts: which blocks, columns, comment titles, orientation steps and
// certificates a report card shows. One layout, "Standard", is predefined: once registered
// it can be neither modified nor deleted and its number is the default layout of a class's
// marking period. Emptying the table forgets both.

#include "foundation/collections/EnsembleDe.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/orientation/Type_Orientation.h"

enum TypeOrigineCreationBulletin : uint8_t { OCB_Utilisateur, OCB_Pre_Standard };
TLX_ENUM(TypeOrigineCreationBulletin, OCB_Utilisateur, OCB_Pre_Standard)

enum TypeModeCalculEvolution : uint8_t { ASaisir, ComparaisonEleve, ComparaisonClasse };
TLX_ENUM(TypeModeCalculEvolution, ASaisir, ComparaisonEleve, ComparaisonClasse)

enum TypeAppreciationGenerale : uint8_t {
    AG_Assiduite,
    AG_Autonomie,
    AG_Globale,
    AG_Commentaire1,
    AG_Commentaire2,
    AG_Commentaire3,
    AG_CPE,
    AG_Mention
};
TLX_ENUM(TypeAppreciationGenerale, AG_Assiduite, AG_Autonomie, AG_Globale, AG_Commentaire1, AG_Commentaire2,
         AG_Commentaire3, AG_CPE, AG_Mention)

enum TypePilierDeCompetenceEnGenre : uint8_t {
    PC_Languefrancaise,
    PC_Languevivanteetrangere,
    PC_Mathematiqueetculturescientique,
    PC_Informationetcommunication,
    PC_Culturehumaniste,
    PC_Socialeetcivique,
    PC_Autonomieetinitiative,
    PC_CompetencesPersonnalisees
};
TLX_ENUM(TypePilierDeCompetenceEnGenre, PC_Languefrancaise, PC_Languevivanteetrangere,
         PC_Mathematiqueetculturescientique, PC_Informationetcommunication, PC_Culturehumaniste,
         PC_Socialeetcivique, PC_Autonomieetinitiative, PC_CompetencesPersonnalisees)

enum TypeBlocsPiedDeBulletin : uint8_t {
    BPB_VieScolaire,
    BPB_Orientation,
    BPB_Certificat,
    BPB_Competence,
    BPB_AppreciationCDC,
    BPB_Commentaire,
    BPB_Stages,
    BPB_Signataire,
    BPB_BulletinDeClasse
};
TLX_ENUM(TypeBlocsPiedDeBulletin, BPB_VieScolaire, BPB_Orientation, BPB_Certificat, BPB_Competence,
         BPB_AppreciationCDC, BPB_Commentaire, BPB_Stages, BPB_Signataire, BPB_BulletinDeClasse)

// A title printed on the card and whether it is shown.
struct TypeIntituleBulletin {
    String IntituleBulletin;
    bool Affiche;
};
TLX_RECORD(TypeIntituleBulletin, IntituleBulletin, Affiche)

struct TypeEvolutionEleve {
    bool Affiche;
    TypeModeCalculEvolution GenreEvolution;
    uint32_t Tolerance;
};
TLX_RECORD(TypeEvolutionEleve, Affiche, GenreEvolution, Tolerance)

using TypeTableauAppreciationsProfesseurs = TypeIntituleBulletin[3];
using TypeTableauAppreciationsGenerales = TTableauIndexe<TypeAppreciationGenerale, TypeIntituleBulletin>;
using TypeTableauVisibiliteOrientation = TTableauIndexe<TypeGenreOrientation, bool>;
using TypeTableauCompetenceBulletin = TTableauIndexe<TypePilierDeCompetenceEnGenre, bool>;

struct TypeAffichageCompetence {
    TypeTableauCompetenceBulletin AfficherPilier;
    bool AfficherCompetenceAcquise;
    bool AfficherResultat;
};
TLX_RECORD(TypeAffichageCompetence, AfficherPilier, AfficherCompetenceAcquise, AfficherResultat)

struct TypeAffichageAbsencePourBulletinClasse {
    bool AfficherAbsences;
    bool PreciserAbsencesInjustifiees;
    bool AfficherUniquementInjustifiees;
    bool AfficherRetards;
    bool AfficherPunitions;
    bool AfficherSanctions;
};
TLX_RECORD(TypeAffichageAbsencePourBulletinClasse, AfficherAbsences, PreciserAbsencesInjustifiees,
           AfficherUniquementInjustifiees, AfficherRetards, AfficherPunitions, AfficherSanctions)

struct TypeParamPunitionsBulletin {
    bool AfficherTotal;
    bool AfficherDetail;
};
TLX_RECORD(TypeParamPunitionsBulletin, AfficherTotal, AfficherDetail)
using TypeParamSanctionsBulletin = TypeParamPunitionsBulletin;

struct TypeEsthetiqueBulletin {
    bool AvecCadre;
    TColor CouleurFond;
};
TLX_RECORD(TypeEsthetiqueBulletin, AvecCadre, CouleurFond)
using TypeParamEsthetiqueBulletin = TTableauIndexe<TypeBlocsPiedDeBulletin, TypeEsthetiqueBulletin>;

struct TypeBulletin {
    uint32_t Ident;
    TypeOrigineCreationBulletin OrigineCreation;
    String Nom; // unique
    String Titre;
    bool AfficherEnTete;
    String NomEntete;
    bool AfficherNaissance;
    bool Afficher2ndPrenom;
    bool AfficherNoNational;
    bool AfficherPhotoEleve;
    bool AfficherRegime;
    bool AfficherRedoublant;
    bool AfficherEtabPrecedent;
    bool AfficherVilleEtabPrecedent;
    bool AfficherEffectif;
    bool AfficherMEF;
    bool AfficherProfPrincipal;
    bool AfficherDateConseil;
    TypeAffichageDestinataire AfficherDestinataire;
    bool DestinataireNomPlusPrenom;
    bool DestinataireFormatEnveloppe;
    bool AfficherDateDuJour;
    bool AfficherMention;
    String TexteMention;
    bool AjoutMentionNoDePage;
    bool AfficherVolumeHoraire;
    bool AfficherCoefficient;
    bool AfficherNombreDevoirs;
    bool AfficherMoyenneEleve;
    bool GriserLaColonne;
    bool AfficherMoyenneEleveEnGras;
    bool AfficherNbPointsEleve;
    bool AfficherMoyenneClasse;
    bool AfficherMoyenneInfSup;
    bool AfficherRappelMoyenne;
    bool AfficherMoyenneAnnuelle;
    bool AfficherClassementEleve;
    TypeEvolutionEleve EvolutionEleve;
    bool AfficherMoyenneGenerale;
    TypeTableauAppreciationsProfesseurs Appreciations;
    uint32_t NombreAppreciations;
    bool AfficherMoyenneSupInf_Classe;
    bool AfficherRepartitionMoyenne_Classe;
    bool AfficherAbsences_Pied;
    bool AfficherAbsencesInjustifiees_Pied;
    bool AfficherRetards_Pied;
    bool AfficherCadreAdresse;
    bool AfficherHCoursManquees_Pied;
    TypeParamPunitionsBulletin ParamAffPunitions;
    TypeParamSanctionsBulletin ParamAffSanctions;
    TypeTableauVisibiliteOrientation OrientationVisible;
    TypeTableauAppreciationsGenerales AppreciationsGenerales;
    uint32_t NombreAppreciationsGenerales;
    TypeIntituleBulletin ASSR;
    TypeIntituleBulletin B2I;
    TypeIntituleBulletin AFPS;
    TypeAffichageCompetence AffichageCompetence;
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    bool AfficherResponsable;
    String NomSignataire;
    bool AfficherSignature;
    bool AfficherNomCoSignataire;
    String NomCoSignataire;
    bool AfficherCoSignature;
    TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
    bool AfficherOrientationComplete;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    TypeIntituleBulletin AppreciationProfPrincipal;
    bool OrientationPortrait;
    TypeParamEsthetiqueBulletin EsthetiqueBulletin;
    bool AfficherECTS;
    uint32_t NumeroEntete; // the letter header, required
    bool AfficherInfosGeneralesStages;
    bool AfficherEntrepriseStage;
    bool AfficherAppreciationsProfReferents;
    bool AfficherAppreciationsMDS;
};
TLX_RECORD(TypeBulletin, Ident, OrigineCreation, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance,
           Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime, AfficherRedoublant,
           AfficherEtabPrecedent, AfficherVilleEtabPrecedent, AfficherEffectif, AfficherMEF,
           AfficherProfPrincipal, AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom,
           DestinataireFormatEnveloppe, AfficherDateDuJour, AfficherMention, TexteMention,
           AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient, AfficherNombreDevoirs,
           AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras, AfficherNbPointsEleve,
           AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne, AfficherMoyenneAnnuelle,
           AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale, Appreciations,
           NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe,
           AfficherAbsences_Pied, AfficherAbsencesInjustifiees_Pied, AfficherRetards_Pied,
           AfficherCadreAdresse, AfficherHCoursManquees_Pied, ParamAffPunitions, ParamAffSanctions,
           OrientationVisible, AppreciationsGenerales, NombreAppreciationsGenerales, ASSR, B2I, AFPS,
           AffichageCompetence, AfficherItemsValides, AfficherEvaluations, AfficherResponsable, NomSignataire,
           AfficherSignature, AfficherNomCoSignataire, NomCoSignataire, AfficherCoSignature,
           AffichageAbsenceBulletinClasse, AfficherOrientationComplete, AfficherNombreAbsenceInternat,
           AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement, AppreciationProfPrincipal,
           OrientationPortrait, EsthetiqueBulletin, AfficherECTS, NumeroEntete, AfficherInfosGeneralesStages,
           AfficherEntrepriseStage, AfficherAppreciationsProfReferents, AfficherAppreciationsMDS)

class TXiBulletin_Base : public TXiClientServeur<TypeBulletin> {
    TLX_CLASS(TXiBulletin_Base, TXiClientServeur<TypeBulletin>)
public:
    explicit TXiBulletin_Base(TXiEntete* AEntetes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeBulletin>* IndexNom;     // unique
    TIndexComparaison<TypeBulletin>* IndexOrigine; // the predefined layout alone
    TIndexComparaison<TypeBulletin>* IndexEntete;

protected:
    TXiEntete* FEntetes;
};

class TXiBulletin : public TXiBulletin_Base {
    TLX_CLASS(TXiBulletin, TXiBulletin_Base)
public:
    using TXiBulletin_Base::TXiBulletin_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiBulletin(FEntetes); }
    void RemplirArticleDefaut(TypeBulletin& ARecord) override;
    TypeModeIndexation FiltreIndex(const TypeBulletin& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
    // Also forgets the protected layouts and the standard one.
    void Vider() override;

    void AjouterBulletinProtege(uint32_t ANumero) { FProteges.Add(ANumero); }
    // 0 until the predefined layout is registered.
    uint32_t NumeroBulletinStandard() const { return FNumeroBulletinStandard; }
    // Finds the predefined layout, else the layout named "Standard" (which then becomes it),
    // else (unless only looking) creates it with the default values; registers it as
    // protected and standard.
    uint32_t TrouverOuCreerBulletinStandard(bool ARechercheSeule);
    // True when no layout shows the credits.
    bool AucunBulletinAvecECTS() const;
    std::vector<uint32_t> BulletinsDeLEntete(uint32_t AEntete) {
        return NumerosParChamp(IndexEntete, &TypeBulletin::NumeroEntete, AEntete);
    }
    // "Standard" ignoring case, nothing trimmed.
    static bool EstNomStandard(StringView ANom);

private:
    TypeEnsembleCardinal FProteges;
    uint32_t FNumeroBulletinStandard = 0;
};
