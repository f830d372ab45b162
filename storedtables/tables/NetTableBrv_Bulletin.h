#pragma once
// The stored report-card layouts ("BULLETIN") and mark-sheet templates ("MAQUETTERELEVE").
//
//   BULLETIN        Ident | OrigineCreation u8 | Nom s | Titre s | ... (the row's fields in their
//                   stored order, below) ... | IdentEntete (header, required) |
//                   AppreciationProfPrincipal | four internship and referent flags
//     Avant22_0_0   no town of the previous school, no main teacher's comment, no internship
//                   flags; 8 footer blocks (the internship block came in 22); header optional
//     Avant21_0_0   neither items, evaluations, credits, full orientation, boarding and canteen
//                   counts, stamp, co-signatory nor header: the principal header is taken;
//                   origin from the name ("Standard" in any case)
//     VrtAvantBrivel no origin, short strings, seven more absence and lateness flags (dropped)
//     VRTAvant12_0_0 as above without one flag; footer blocks with three filler bytes; the
//                   eighth competence pillar is cleared
//   MAQUETTERELEVE  Ident | OrigineCreation u8 | Libelle s | TitreReleve s | TitreDevoirBareme s |
//                   ... | IdentEntete (header, required)
//     VrtAvant22_0_0 no scale title, no town of the previous school; origin from the name
//                   ("Standard" in any case, blanks around it ignored)
//     VrtAvant21_0_0 without the counts, stamp, co-signatory, competences and header
//     VRTAvantBrivel no origin, short strings
//     Avant12_0_0   without address frame, averages, rank and signatory; fillers in the blocks
//   The three older template layouts never carry the address frame, averages, rank and
//   signatory over, even where they hold them.
//
// Each table has its standard row, found or (unless only looking) made by its manager. Bases
// before 22 move the footer blocks of every report-card layout once the base is read.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"

// Report-card layouts ------------------------------------------------------------------------

struct TypeNetIntituleBulletinVRTAvantBrivel {
    TypeChaineCourte127 IntituleBulletin;
    bool Affiche;
};
TLX_RECORD(TypeNetIntituleBulletinVRTAvantBrivel, IntituleBulletin, Affiche)

struct TypeNetEsthetiqueBulletinAvant12_0_0 {
    bool AvecCadre;
    uint8_t Bidon1;
    uint8_t Bidon2;
    uint8_t Bidon3;
    TColor CouleurFond;
};
TLX_RECORD(TypeNetEsthetiqueBulletinAvant12_0_0, AvecCadre, Bidon1, Bidon2, Bidon3, CouleurFond)

using TypeNetParamEsthetiqueBulletinBrvAvant22 = TypeEsthetiqueBulletin[8];
using TypeNetParamEsthetiqueBulletinAvant12_0_0 = TypeNetEsthetiqueBulletinAvant12_0_0[8];
using TypeNetTableauIntitulesVRTAvantBrivel3 = TypeNetIntituleBulletinVRTAvantBrivel[3];
using TypeNetTableauIntitulesVRTAvantBrivel8 = TypeNetIntituleBulletinVRTAvantBrivel[8];

struct TypeNetBulletin {
    uint32_t Ident;
    TypeOrigineCreationBulletin OrigineCreation;
    String Nom;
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
    bool AfficherCadreAdresse;
    bool AfficherAbsencesInjustifiees_Pied;
    bool AfficherRetards_Pied;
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
    TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
    bool OrientationPortrait;
    TypeParamEsthetiqueBulletin EsthetiqueBulletin;
    bool AfficherECTS;
    bool AfficherOrientationComplete;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherNomCoSignataire;
    String NomCoSignataire;
    bool AfficherCoSignature;
    uint32_t IdentEntete;
    TypeIntituleBulletin AppreciationProfPrincipal;
    bool AfficherInfosGeneralesStages;
    bool AfficherEntrepriseStage;
    bool AfficherAppreciationsProfReferents;
    bool AfficherAppreciationsMDS;
};
TLX_RECORD(TypeNetBulletin, Ident, OrigineCreation, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance,
           Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime, AfficherRedoublant,
           AfficherEtabPrecedent, AfficherVilleEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal,
           AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom, DestinataireFormatEnveloppe,
           AfficherDateDuJour, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire,
           AfficherCoefficient, AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne,
           AfficherMoyenneEleveEnGras, AfficherNbPointsEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup,
           AfficherRappelMoyenne, AfficherMoyenneAnnuelle, AfficherClassementEleve, EvolutionEleve,
           AfficherMoyenneGenerale, Appreciations, NombreAppreciations, AfficherMoyenneSupInf_Classe,
           AfficherRepartitionMoyenne_Classe, AfficherAbsences_Pied, AfficherCadreAdresse,
           AfficherAbsencesInjustifiees_Pied, AfficherRetards_Pied, AfficherHCoursManquees_Pied,
           ParamAffPunitions, ParamAffSanctions, OrientationVisible, AppreciationsGenerales,
           NombreAppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence, AfficherItemsValides,
           AfficherEvaluations, AfficherResponsable, NomSignataire, AfficherSignature,
           AffichageAbsenceBulletinClasse, OrientationPortrait, EsthetiqueBulletin, AfficherECTS,
           AfficherOrientationComplete, AfficherNombreAbsenceInternat, AfficherNombreAbsenceDemiPension,
           AfficherCachetEtablissement, AfficherNomCoSignataire, NomCoSignataire, AfficherCoSignature,
           IdentEntete, AppreciationProfPrincipal, AfficherInfosGeneralesStages, AfficherEntrepriseStage,
           AfficherAppreciationsProfReferents, AfficherAppreciationsMDS)

struct TypeNetBulletinAvant22_0_0 {
    uint32_t Ident;
    TypeOrigineCreationBulletin OrigineCreation;
    String Nom;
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
    bool AfficherCadreAdresse;
    bool AfficherAbsencesInjustifiees_Pied;
    bool AfficherRetards_Pied;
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
    TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
    bool OrientationPortrait;
    TypeNetParamEsthetiqueBulletinBrvAvant22 EsthetiqueBulletin;
    bool AfficherECTS;
    bool AfficherOrientationComplete;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherNomCoSignataire;
    String NomCoSignataire;
    bool AfficherCoSignature;
    uint32_t IdentEntete;
};
TLX_RECORD(TypeNetBulletinAvant22_0_0, Ident, OrigineCreation, Nom, Titre, AfficherEnTete, NomEntete,
           AfficherNaissance, Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime,
           AfficherRedoublant, AfficherEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal,
           AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom, DestinataireFormatEnveloppe,
           AfficherDateDuJour, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire,
           AfficherCoefficient, AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne,
           AfficherMoyenneEleveEnGras, AfficherNbPointsEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup,
           AfficherRappelMoyenne, AfficherMoyenneAnnuelle, AfficherClassementEleve, EvolutionEleve,
           AfficherMoyenneGenerale, Appreciations, NombreAppreciations, AfficherMoyenneSupInf_Classe,
           AfficherRepartitionMoyenne_Classe, AfficherAbsences_Pied, AfficherCadreAdresse,
           AfficherAbsencesInjustifiees_Pied, AfficherRetards_Pied, AfficherHCoursManquees_Pied,
           ParamAffPunitions, ParamAffSanctions, OrientationVisible, AppreciationsGenerales,
           NombreAppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence, AfficherItemsValides,
           AfficherEvaluations, AfficherResponsable, NomSignataire, AfficherSignature,
           AffichageAbsenceBulletinClasse, OrientationPortrait, EsthetiqueBulletin, AfficherECTS,
           AfficherOrientationComplete, AfficherNombreAbsenceInternat, AfficherNombreAbsenceDemiPension,
           AfficherCachetEtablissement, AfficherNomCoSignataire, NomCoSignataire, AfficherCoSignature,
           IdentEntete)

struct TypeNetBulletinAvant21_0_0 {
    uint32_t Ident;
    TypeOrigineCreationBulletin OrigineCreation;
    String Nom;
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
    bool AfficherCadreAdresse;
    bool AfficherAbsencesInjustifiees_Pied;
    bool AfficherRetards_Pied;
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
    bool AfficherResponsable;
    String NomSignataire;
    bool AfficherSignature;
    TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
    bool OrientationPortrait;
    TypeNetParamEsthetiqueBulletinBrvAvant22 EsthetiqueBulletin;
};
TLX_RECORD(TypeNetBulletinAvant21_0_0, Ident, OrigineCreation, Nom, Titre, AfficherEnTete, NomEntete,
           AfficherNaissance, Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime,
           AfficherRedoublant, AfficherEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal,
           AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom, DestinataireFormatEnveloppe,
           AfficherDateDuJour, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire,
           AfficherCoefficient, AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne,
           AfficherMoyenneEleveEnGras, AfficherNbPointsEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup,
           AfficherRappelMoyenne, AfficherMoyenneAnnuelle, AfficherClassementEleve, EvolutionEleve,
           AfficherMoyenneGenerale, Appreciations, NombreAppreciations, AfficherMoyenneSupInf_Classe,
           AfficherRepartitionMoyenne_Classe, AfficherAbsences_Pied, AfficherCadreAdresse,
           AfficherAbsencesInjustifiees_Pied, AfficherRetards_Pied, AfficherHCoursManquees_Pied,
           ParamAffPunitions, ParamAffSanctions, OrientationVisible, AppreciationsGenerales,
           NombreAppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence, AfficherResponsable,
           NomSignataire, AfficherSignature, AffichageAbsenceBulletinClasse, OrientationPortrait,
           EsthetiqueBulletin)

// The marks product's layouts before the common format: no origin, short strings, and absence
// and lateness flags that the row no longer has.
template <class Esthetique>
struct TypeNetBulletinVRT {
    uint32_t Ident;
    TypeChaineCourte20 Nom;
    TypeChaineCourte40 Titre;
    bool AfficherEnTete;
    TypeChaineCourte30 NomEntete;
    bool AfficherNaissance;
    bool Afficher2ndPrenom;
    bool AfficherNoNational;
    bool AfficherPhotoEleve;
    bool AfficherRegime;
    bool AfficherRedoublant;
    bool AfficherEtabPrecedent;
    bool AfficherEffectif;
    bool AfficherMEF;
    bool AfficherProfPrincipal;
    bool AfficherDateConseil;
    TypeAffichageDestinataire AfficherDestinataire;
    bool DestinataireNomPlusPrenom;
    bool DestinataireFormatEnveloppe;
    bool AfficherAdresseEnvoi;
    bool AfficherDateDuJour;
    bool AfficherMention;
    TypeChaineCourte40 TexteMention;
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
    TypeNetTableauIntitulesVRTAvantBrivel3 Appreciations;
    uint32_t NombreAppreciations;
    bool AfficherMoyenneSupInf_Classe;
    bool AfficherRepartitionMoyenne_Classe;
    bool AfficherAbsences_Entete;
    bool AfficherAbsences_Pied;
    bool AfficherCadreAdresse;
    bool PreciserAbsencesInjustifiees_EnTete; // only in the later of the two layouts
    bool AfficherAbsencesInjustifiees_Pied;
    bool AfficherRetards_Entete;
    bool AfficherRetards_Pied;
    bool PreciserRetardsInjustifies_Entete;
    bool PreciserRetardsInjustifies_Pied;
    bool AfficherHCoursManquees_Entete;
    bool AfficherHCoursManquees_Pied;
    TypeParamPunitionsBulletin ParamAffPunitions;
    TypeParamSanctionsBulletin ParamAffSanctions;
    TypeTableauVisibiliteOrientation OrientationVisible;
    TypeNetTableauIntitulesVRTAvantBrivel8 AppreciationsGenerales;
    uint32_t NombreAppreciationsGenerales;
    TypeNetIntituleBulletinVRTAvantBrivel ASSR;
    TypeNetIntituleBulletinVRTAvantBrivel B2I;
    TypeNetIntituleBulletinVRTAvantBrivel AFPS;
    TypeAffichageCompetence AffichageCompetence;
    bool AfficherResponsable;
    TypeChaineCourte40 NomSignataire;
    bool AfficherSignature;
    TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
    bool OrientationPortrait;
    Esthetique EsthetiqueBulletin;
};
using TypeNetBulletinVrtAvantBrivel = TypeNetBulletinVRT<TypeNetParamEsthetiqueBulletinBrvAvant22>;
using TypeNetBulletinVRTAvant12_0_0 = TypeNetBulletinVRT<TypeNetParamEsthetiqueBulletinAvant12_0_0>;
#define TLX_BULLETIN_VRT_DEBUT_                                                                               \
    Ident, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance, Afficher2ndPrenom, AfficherNoNational,   \
        AfficherPhotoEleve, AfficherRegime, AfficherRedoublant, AfficherEtabPrecedent, AfficherEffectif,      \
        AfficherMEF, AfficherProfPrincipal, AfficherDateConseil, AfficherDestinataire,                        \
        DestinataireNomPlusPrenom, DestinataireFormatEnveloppe, AfficherAdresseEnvoi, AfficherDateDuJour,     \
        AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient,      \
        AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras,             \
        AfficherNbPointsEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne,           \
        AfficherMoyenneAnnuelle, AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale,            \
        Appreciations, NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe,  \
        AfficherAbsences_Entete, AfficherAbsences_Pied, AfficherCadreAdresse
#define TLX_BULLETIN_VRT_FIN_                                                                                 \
    AfficherAbsencesInjustifiees_Pied, AfficherRetards_Entete, AfficherRetards_Pied,                          \
        PreciserRetardsInjustifies_Entete, PreciserRetardsInjustifies_Pied, AfficherHCoursManquees_Entete,    \
        AfficherHCoursManquees_Pied, ParamAffPunitions, ParamAffSanctions, OrientationVisible,                \
        AppreciationsGenerales, NombreAppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence,           \
        AfficherResponsable, NomSignataire, AfficherSignature, AffichageAbsenceBulletinClasse,                \
        OrientationPortrait, EsthetiqueBulletin
TLX_RECORD(TypeNetBulletinVrtAvantBrivel, TLX_BULLETIN_VRT_DEBUT_, PreciserAbsencesInjustifiees_EnTete,
           TLX_BULLETIN_VRT_FIN_)
TLX_RECORD(TypeNetBulletinVRTAvant12_0_0, TLX_BULLETIN_VRT_DEBUT_, TLX_BULLETIN_VRT_FIN_)
#undef TLX_BULLETIN_VRT_DEBUT_
#undef TLX_BULLETIN_VRT_FIN_

using TNetBulletin_Base = TNetXiBrvType<TypeBulletin, TypeNetBulletin>;
using TNetBulletinAvant22_0_0_Base = TNetXiBrvTypeAncien<TypeBulletin, TypeNetBulletinAvant22_0_0>;
using TNetBulletinAvant21_0_0_Base = TNetXiBrvTypeAncien<TypeBulletin, TypeNetBulletinAvant21_0_0>;
using TNetBulletinVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeBulletin, TypeNetBulletinVrtAvantBrivel>;
using TNetBulletinVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeBulletin, TypeNetBulletinVRTAvant12_0_0>;

class TNetBulletin : public TNetBulletin_Base {
    TLX_CLASS(TNetBulletin, TNetBulletin_Base)
public:
    using TNetBulletin_Base::TNetBulletin_Base;
    void StockeVersArticle(const TypeNetBulletin& AStocke, TypeBulletin& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeBulletin& AArticle, TypeNetBulletin& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetBulletinAvant22_0_0 : public TNetBulletinAvant22_0_0_Base {
    TLX_CLASS(TNetBulletinAvant22_0_0, TNetBulletinAvant22_0_0_Base)
public:
    using TNetBulletinAvant22_0_0_Base::TNetBulletinAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetBulletinAvant22_0_0& AStocke, TypeBulletin& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetBulletinAvant21_0_0 : public TNetBulletinAvant21_0_0_Base {
    TLX_CLASS(TNetBulletinAvant21_0_0, TNetBulletinAvant21_0_0_Base)
public:
    using TNetBulletinAvant21_0_0_Base::TNetBulletinAvant21_0_0_Base;
    void StockeVersArticle(const TypeNetBulletinAvant21_0_0& AStocke, TypeBulletin& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetBulletinVRTAvantBrivel : public TNetBulletinVRTAvantBrivel_Base {
    TLX_CLASS(TNetBulletinVRTAvantBrivel, TNetBulletinVRTAvantBrivel_Base)
public:
    using TNetBulletinVRTAvantBrivel_Base::TNetBulletinVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetBulletinVrtAvantBrivel& AStocke, TypeBulletin& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetBulletinVRTAvant12_0_0 : public TNetBulletinVRTAvant12_0_0_Base {
    TLX_CLASS(TNetBulletinVRTAvant12_0_0, TNetBulletinVRTAvant12_0_0_Base)
public:
    using TNetBulletinVRTAvant12_0_0_Base::TNetBulletinVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetBulletinVRTAvant12_0_0& AStocke, TypeBulletin& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The standard layout: found by its origin, else by its name "Standard" (which then takes the
// origin), else (unless only looking) made; it becomes the table's standard, protected layout.
class TGestionnaireArticlesInitiauxBulletin : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxBulletin, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

// After a base before 22 is read ("C_Cvt_TypeBlocsPiedDeBulletinBRVAvant22"): the internship
// block came in at place 6 of the footer blocks. Every layout moves its last two blocks up by
// one place and gives the internship block the look of the comment block. A layout the table
// refuses to change keeps its blocks; the others are still moved.
class TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22 : public TObjetInterfacable,
                                                       public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"C_Cvt_TypeBlocsPiedDeBulletinBRVAvant22";
    explicit TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22(TBaseXi* ABaseXi)
        : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
    // The move itself, on one layout's blocks.
    static void DeplacerBlocs(TypeParamEsthetiqueBulletin& ABlocs);

private:
    TBaseXi* FBaseXi;
};

class TInstanciateurBulletin {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Mark-sheet templates -----------------------------------------------------------------------

struct TypeNetEsthetiqueReleveAvant12_0_0 {
    bool AvecCadre;
    uint8_t Bidon1;
    uint8_t Bidon2;
    uint8_t Bidon3;
    TColor CouleurFond;
};
TLX_RECORD(TypeNetEsthetiqueReleveAvant12_0_0, AvecCadre, Bidon1, Bidon2, Bidon3, CouleurFond)
using TypeNetParamEsthetiqueReleveAvant12_0_0 = TypeNetEsthetiqueReleveAvant12_0_0[2];

struct TypeNetMaquetteReleve {
    uint32_t Ident;
    TypeOrigineCreationMaquetteReleve OrigineCreation;
    String Libelle;
    String TitreReleve;
    String TitreDevoirBareme;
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
    bool AfficherAppreciationPiedDeReleve;
    bool AppliquerOrdreMatiereBulletin;
    bool AfficherSignature;
    bool AfficherNomSignataire;
    bool OrientationPortrait;
    String NomSignataire;
    TypeParamEsthetiqueReleve EsthetiqueReleve;
    bool AfficherNombreAbsence;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherNomCoSignataire;
    String NomCoSignataire;
    bool AfficherCoSignature;
    bool AfficherCompetences;
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    uint32_t IdentEntete;
};
TLX_RECORD(TypeNetMaquetteReleve, Ident, OrigineCreation, Libelle, TitreReleve, TitreDevoirBareme,
           AfficherEnteteEtablissement, NomEntete, AfficherNaissance, AfficherRegime, AfficherEtabPrecedent,
           AfficherVilleEtabPrecedent, AfficherPhotoEleve, AfficherNoNational, AfficherRedoublant, AfficherEffectif,
           AfficherMEF, AfficherDate, AfficherProfPrincipal, AfficherConseilDeClasse, AfficherCadreAdresse,
           AfficherDestinataire, DestinataireFormatEnveloppe, DestinataireNomPlusPrenom, Afficher2ndPrenom,
           AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherCommentaire, AfficherCoefficients,
           AfficherDateDevoir, AfficherMoyenneGenerale, AfficherMoyenneClasse, AfficherClassement,
           AfficherMoyenneDevoirs, AfficheMoyennesInfEtSup, AfficheMoyennesAnneeEtPeriode, AfficherAppreciations,
           AfficherAppreciationParSousService, AfficherAbsence, AfficherHCoursManquees,
           AfficherAbsenceInjustifiees, AfficherRetard, AfficherPunition, AfficherSanction,
           AfficherAppreciationPiedDeReleve, AppliquerOrdreMatiereBulletin, AfficherSignature,
           AfficherNomSignataire, OrientationPortrait, NomSignataire, EsthetiqueReleve, AfficherNombreAbsence,
           AfficherNombreAbsenceInternat, AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement,
           AfficherNomCoSignataire, NomCoSignataire, AfficherCoSignature, AfficherCompetences,
           AfficherItemsValides, AfficherEvaluations, IdentEntete)

struct TypeNetMaquetteReleveVrtAvant22_0_0 {
    uint32_t Ident;
    TypeOrigineCreationMaquetteReleve OrigineCreation;
    String Libelle;
    String TitreReleve;
    bool AfficherEnteteEtablissement;
    String NomEntete;
    bool AfficherNaissance;
    bool AfficherRegime;
    bool AfficherEtabPrecedent;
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
    bool AfficherAppreciationPiedDeReleve;
    bool AppliquerOrdreMatiereBulletin;
    bool AfficherSignature;
    bool AfficherNomSignataire;
    bool OrientationPortrait;
    String NomSignataire;
    TypeParamEsthetiqueReleve EsthetiqueReleve;
    bool AfficherNombreAbsence;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherNomCoSignataire;
    String NomCoSignataire;
    bool AfficherCoSignature;
    bool AfficherCompetences;
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    uint32_t IdentEntete;
};
TLX_RECORD(TypeNetMaquetteReleveVrtAvant22_0_0, Ident, OrigineCreation, Libelle, TitreReleve,
           AfficherEnteteEtablissement, NomEntete, AfficherNaissance, AfficherRegime, AfficherEtabPrecedent,
           AfficherPhotoEleve, AfficherNoNational, AfficherRedoublant, AfficherEffectif, AfficherMEF, AfficherDate,
           AfficherProfPrincipal, AfficherConseilDeClasse, AfficherCadreAdresse, AfficherDestinataire,
           DestinataireFormatEnveloppe, DestinataireNomPlusPrenom, Afficher2ndPrenom, AfficherMention,
           TexteMention, AjoutMentionNoDePage, AfficherCommentaire, AfficherCoefficients, AfficherDateDevoir,
           AfficherMoyenneGenerale, AfficherMoyenneClasse, AfficherClassement, AfficherMoyenneDevoirs,
           AfficheMoyennesInfEtSup, AfficheMoyennesAnneeEtPeriode, AfficherAppreciations,
           AfficherAppreciationParSousService, AfficherAbsence, AfficherHCoursManquees,
           AfficherAbsenceInjustifiees, AfficherRetard, AfficherPunition, AfficherSanction,
           AfficherAppreciationPiedDeReleve, AppliquerOrdreMatiereBulletin, AfficherSignature,
           AfficherNomSignataire, OrientationPortrait, NomSignataire, EsthetiqueReleve, AfficherNombreAbsence,
           AfficherNombreAbsenceInternat, AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement,
           AfficherNomCoSignataire, NomCoSignataire, AfficherCoSignature, AfficherCompetences,
           AfficherItemsValides, AfficherEvaluations, IdentEntete)

// The three layouts before 22 without counts, stamp, co-signatory, competences and header:
// with an origin and long strings (21), without origin and with short strings (before the
// common format), and the oldest without the address frame, averages, rank and signatory.
struct TypeNetMaquetteReleveVrtAvant21_0_0 {
    uint32_t Ident;
    TypeOrigineCreationMaquetteReleve OrigineCreation;
    String Libelle;
    String TitreReleve;
    bool AfficherEnteteEtablissement;
    String NomEntete;
    bool AfficherNaissance;
    bool AfficherRegime;
    bool AfficherEtabPrecedent;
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
    bool AfficherAppreciationPiedDeReleve;
    bool AppliquerOrdreMatiereBulletin;
    bool AfficherSignature;
    bool AfficherNomSignataire;
    bool OrientationPortrait;
    String NomSignataire;
    TypeParamEsthetiqueReleve EsthetiqueReleve;
};
TLX_RECORD(TypeNetMaquetteReleveVrtAvant21_0_0, Ident, OrigineCreation, Libelle, TitreReleve,
           AfficherEnteteEtablissement, NomEntete, AfficherNaissance, AfficherRegime, AfficherEtabPrecedent,
           AfficherPhotoEleve, AfficherNoNational, AfficherRedoublant, AfficherEffectif, AfficherMEF, AfficherDate,
           AfficherProfPrincipal, AfficherConseilDeClasse, AfficherCadreAdresse, AfficherDestinataire,
           DestinataireFormatEnveloppe, DestinataireNomPlusPrenom, Afficher2ndPrenom, AfficherMention,
           TexteMention, AjoutMentionNoDePage, AfficherCommentaire, AfficherCoefficients, AfficherDateDevoir,
           AfficherMoyenneGenerale, AfficherMoyenneClasse, AfficherClassement, AfficherMoyenneDevoirs,
           AfficheMoyennesInfEtSup, AfficheMoyennesAnneeEtPeriode, AfficherAppreciations,
           AfficherAppreciationParSousService, AfficherAbsence, AfficherHCoursManquees,
           AfficherAbsenceInjustifiees, AfficherRetard, AfficherPunition, AfficherSanction,
           AfficherAppreciationPiedDeReleve, AppliquerOrdreMatiereBulletin, AfficherSignature,
           AfficherNomSignataire, OrientationPortrait, NomSignataire, EsthetiqueReleve)

struct TypeNetMaquetteReleveVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte16 Libelle;
    TypeChaineCourte40 TitreReleve;
    bool AfficherEnteteEtablissement;
    TypeChaineCourte30 NomEntete;
    bool AfficherNaissance;
    bool AfficherRegime;
    bool AfficherEtabPrecedent;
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
    TypeChaineCourte40 TexteMention;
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
    bool AfficherAppreciationPiedDeReleve;
    bool AppliquerOrdreMatiereBulletin;
    bool AfficherSignature;
    bool AfficherNomSignataire;
    bool OrientationPortrait;
    TypeChaineCourte40 NomSignataire;
    TypeParamEsthetiqueReleve EsthetiqueReleve;
};
TLX_RECORD(TypeNetMaquetteReleveVRTAvantBrivel, Ident, Libelle, TitreReleve, AfficherEnteteEtablissement, NomEntete,
           AfficherNaissance, AfficherRegime, AfficherEtabPrecedent, AfficherPhotoEleve, AfficherNoNational,
           AfficherRedoublant, AfficherEffectif, AfficherMEF, AfficherDate, AfficherProfPrincipal,
           AfficherConseilDeClasse, AfficherCadreAdresse, AfficherDestinataire, DestinataireFormatEnveloppe,
           DestinataireNomPlusPrenom, Afficher2ndPrenom, AfficherMention, TexteMention, AjoutMentionNoDePage,
           AfficherCommentaire, AfficherCoefficients, AfficherDateDevoir, AfficherMoyenneGenerale,
           AfficherMoyenneClasse, AfficherClassement, AfficherMoyenneDevoirs, AfficheMoyennesInfEtSup,
           AfficheMoyennesAnneeEtPeriode, AfficherAppreciations, AfficherAppreciationParSousService,
           AfficherAbsence, AfficherHCoursManquees, AfficherAbsenceInjustifiees, AfficherRetard, AfficherPunition,
           AfficherSanction, AfficherAppreciationPiedDeReleve, AppliquerOrdreMatiereBulletin, AfficherSignature,
           AfficherNomSignataire, OrientationPortrait, NomSignataire, EsthetiqueReleve)

struct TypeNetMaquetteReleveAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte16 Libelle;
    TypeChaineCourte40 TitreReleve;
    bool AfficherEnteteEtablissement;
    TypeChaineCourte30 NomEntete;
    bool AfficherNaissance;
    bool AfficherRegime;
    bool AfficherEtabPrecedent;
    bool AfficherPhotoEleve;
    bool AfficherNoNational;
    bool AfficherRedoublant;
    bool AfficherEffectif;
    bool AfficherMEF;
    bool AfficherDate;
    bool AfficherProfPrincipal;
    bool AfficherConseilDeClasse;
    TypeAffichageDestinataire AfficherDestinataire;
    bool DestinataireFormatEnveloppe;
    bool DestinataireNomPlusPrenom;
    bool Afficher2ndPrenom;
    bool AfficherMention;
    TypeChaineCourte40 TexteMention;
    bool AjoutMentionNoDePage;
    bool AfficherCommentaire;
    bool AfficherCoefficients;
    bool AfficherDateDevoir;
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
    bool AfficherAppreciationPiedDeReleve;
    bool AppliquerOrdreMatiereBulletin;
    bool AfficherSignature;
    bool OrientationPortrait;
    TypeNetParamEsthetiqueReleveAvant12_0_0 EsthetiqueReleve;
};
TLX_RECORD(TypeNetMaquetteReleveAvant12_0_0, Ident, Libelle, TitreReleve, AfficherEnteteEtablissement, NomEntete,
           AfficherNaissance, AfficherRegime, AfficherEtabPrecedent, AfficherPhotoEleve, AfficherNoNational,
           AfficherRedoublant, AfficherEffectif, AfficherMEF, AfficherDate, AfficherProfPrincipal,
           AfficherConseilDeClasse, AfficherDestinataire, DestinataireFormatEnveloppe, DestinataireNomPlusPrenom,
           Afficher2ndPrenom, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherCommentaire,
           AfficherCoefficients, AfficherDateDevoir, AfficherMoyenneDevoirs, AfficheMoyennesInfEtSup,
           AfficheMoyennesAnneeEtPeriode, AfficherAppreciations, AfficherAppreciationParSousService,
           AfficherAbsence, AfficherHCoursManquees, AfficherAbsenceInjustifiees, AfficherRetard, AfficherPunition,
           AfficherSanction, AfficherAppreciationPiedDeReleve, AppliquerOrdreMatiereBulletin, AfficherSignature,
           OrientationPortrait, EsthetiqueReleve)

using TNetMaquetteReleve_Base = TNetXiBrvType<TypeMaquetteReleve, TypeNetMaquetteReleve>;
using TNetMaquetteReleveVrtAvant22_0_0__Base = TNetXiBrvTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveVrtAvant22_0_0>;
using TNetMaquetteReleveVrtAvant21_0_0__Base = TNetXiBrvTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveVrtAvant21_0_0>;
using TNetMaquetteReleveVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveVRTAvantBrivel>;
using TNetMaquetteReleveAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveAvant12_0_0>;

class TNetMaquetteReleve : public TNetMaquetteReleve_Base {
    TLX_CLASS(TNetMaquetteReleve, TNetMaquetteReleve_Base)
public:
    using TNetMaquetteReleve_Base::TNetMaquetteReleve_Base;
    void StockeVersArticle(const TypeNetMaquetteReleve& AStocke, TypeMaquetteReleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMaquetteReleve& AArticle, TypeNetMaquetteReleve& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetMaquetteReleveVrtAvant22_0_0_ : public TNetMaquetteReleveVrtAvant22_0_0__Base {
    TLX_CLASS(TNetMaquetteReleveVrtAvant22_0_0_, TNetMaquetteReleveVrtAvant22_0_0__Base)
public:
    using TNetMaquetteReleveVrtAvant22_0_0__Base::TNetMaquetteReleveVrtAvant22_0_0__Base;
    void StockeVersArticle(const TypeNetMaquetteReleveVrtAvant22_0_0& AStocke, TypeMaquetteReleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetMaquetteReleveVrtAvant21_0_0_ : public TNetMaquetteReleveVrtAvant21_0_0__Base {
    TLX_CLASS(TNetMaquetteReleveVrtAvant21_0_0_, TNetMaquetteReleveVrtAvant21_0_0__Base)
public:
    using TNetMaquetteReleveVrtAvant21_0_0__Base::TNetMaquetteReleveVrtAvant21_0_0__Base;
    void StockeVersArticle(const TypeNetMaquetteReleveVrtAvant21_0_0& AStocke, TypeMaquetteReleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetMaquetteReleveVRTAvantBrivel : public TNetMaquetteReleveVRTAvantBrivel_Base {
    TLX_CLASS(TNetMaquetteReleveVRTAvantBrivel, TNetMaquetteReleveVRTAvantBrivel_Base)
public:
    using TNetMaquetteReleveVRTAvantBrivel_Base::TNetMaquetteReleveVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetMaquetteReleveVRTAvantBrivel& AStocke, TypeMaquetteReleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetMaquetteReleveAvant12_0_0 : public TNetMaquetteReleveAvant12_0_0_Base {
    TLX_CLASS(TNetMaquetteReleveAvant12_0_0, TNetMaquetteReleveAvant12_0_0_Base)
public:
    using TNetMaquetteReleveAvant12_0_0_Base::TNetMaquetteReleveAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetMaquetteReleveAvant12_0_0& AStocke, TypeMaquetteReleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The standard template: found by its origin, else by its name "Standard" (which then takes
// the origin, also when only looking), else (unless only looking) made.
class TGestionnaireArticlesInitiauxMaquetteReleve : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxMaquetteReleve, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurMaquetteReleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
