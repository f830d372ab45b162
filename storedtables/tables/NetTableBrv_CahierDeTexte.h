#pragma once
// The stored lesson book, homework and progressions, and the two small reference lists that come
// with them.
//
// CAHIERDETEXTE
//   current          Ident | IdentCours u32 (0 for an entry detached from its course) |
//                    Domaine (7 + 1 bytes) | Publie bool | CommentairePrive string
//   VRTAvantBrivel   (marks product below 20) Ident | Titre, Contenu string | IdentCategorie |
//                    IdentCours | DateVisa date | IdentPersonnel | Domaine | Publie: the title,
//                    text and category become a lesson content of the entry, the date and staff
//                    member a visa, once the entry is created
//   VRTAvant12_0_0   (marks product below 12) Ident | Titre short string 255 | IdentCategorie |
//                    IdentContenu (the old text table) | IdentCours | Domaine | Publie
// CATEGORIECAHIERDETEXTE  Ident | OrigineCreation u8 | Libelle string; before 20 (marks product)
//                    Ident | Libelle short string 150, the origin recognised from the label
// CONTENUDECOURS     Ident | IdentCategorie u32 | Titre, Libelle string
// TRAVAILAFAIRE      Ident | Date | Libelle string | GenreTAF u32 | Titre string; the marks
//                    product's older layouts end with the entry's ident (before 12 the text a
//                    short string 255 and the kind one byte): the entry gets an element link
// VISACAHIERDETEXTE  Ident | IdentCahierDeTexte | GenreIndividu u8 | IdentIndividu (by kind) |
//                    DateVisa | Commentaire
// PROGRESSION        Ident | Titre | IdentNiveau | IdentMatiere | ReferenceBO
// DOSSIERPROGRESSION Ident | IdentProgression | Titre | Ordre i32
// NATURESUPPORT      Ident | OrigineCreation u8 | Libelle; before 20 the label a short string 25;
//                    this product before 16 without origin (recognised from the label)
// MEDIA              Ident | OrigineCreation u8 | Code, Libelle string | Envoi bool (the display
//                    order is not stored); the marks product before 20: short strings 5 and 25,
//                    no origin (recognised from the label)

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

// Lesson-book entries ------------------------------------------------------------------------

struct TypeNetCahierDeTexte {
    uint32_t Ident;
    uint32_t IdentCours;
    TypeDomaine Domaine;
    bool Publie;
    String CommentairePrive;
};
TLX_RECORD(TypeNetCahierDeTexte, Ident, IdentCours, Domaine, Publie, CommentairePrive)

struct TypeNetCahierDeTexteVRTAvantBrivel {
    uint32_t Ident;
    String Titre;
    String Contenu;
    uint32_t IdentCategorie;
    uint32_t IdentCours;
    TDateTime DateVisa;
    uint32_t IdentPersonnel;
    TypeDomaine Domaine;
    bool Publie;
};
TLX_RECORD(TypeNetCahierDeTexteVRTAvantBrivel, Ident, Titre, Contenu, IdentCategorie, IdentCours, DateVisa,
           IdentPersonnel, Domaine, Publie)

struct TypeNetCahierDeTexteVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte255 Titre;
    uint32_t IdentCategorie;
    uint32_t IdentContenu; // in the old text table
    uint32_t IdentCours;
    TypeDomaine Domaine;
    bool Publie;
};
TLX_RECORD(TypeNetCahierDeTexteVRTAvant12_0_0, Ident, Titre, IdentCategorie, IdentContenu, IdentCours, Domaine,
           Publie)

// After an older entry is created: its title, text and category become a lesson content linked
// to it (nothing when all three are empty). An unknown category leaves the content without one.
class TActionPLACreationContenuDeCours : public TActionPostLectureArticleBrv {
    TLX_CLASS(TActionPLACreationContenuDeCours, TActionPostLectureArticleBrv)
public:
    using TActionPostLectureArticleBrv::TActionPostLectureArticleBrv;
    // The texts of the record being read; arms the action.
    void SetInfos(const String& ATitre, const String& ALibelle, uint32_t AIdentCategorie);

protected:
    void Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) override;

private:
    String FTitre;
    String FLibelle;
    uint32_t FIdentCategorie = 0;
};

// After an older entry is created: its visa date and staff member become a visa of the entry,
// by that staff member, or by the administration when the record names none.
class TActionPLACreationVisa : public TActionPostLectureArticleBrv {
    TLX_CLASS(TActionPLACreationVisa, TActionPostLectureArticleBrv)
public:
    using TActionPostLectureArticleBrv::TActionPostLectureArticleBrv;
    void SetInfos(uint32_t AIdentPersonnel, TDateTime ADateVisa);

protected:
    void Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) override;

private:
    TDateTime FDateVisa;
    uint32_t FIdentPersonnel = 0;
};

using TNetCahierDeTexte_Base = TNetXiBrvType<TypeCahierDeTexte, TypeNetCahierDeTexte>;
class TNetCahierDeTexte : public TNetCahierDeTexte_Base {
    TLX_CLASS(TNetCahierDeTexte, TNetCahierDeTexte_Base)
public:
    using TNetCahierDeTexte_Base::TNetCahierDeTexte_Base;
    void StockeVersArticle(const TypeNetCahierDeTexte& AStocke, TypeCahierDeTexte& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCahierDeTexte& AArticle, TypeNetCahierDeTexte& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetCahierDeTexteVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeCahierDeTexte, TypeNetCahierDeTexteVRTAvantBrivel>;
class TNetCahierDeTexteVRTAvantBrivel : public TNetCahierDeTexteVRTAvantBrivel_Base {
    TLX_CLASS(TNetCahierDeTexteVRTAvantBrivel, TNetCahierDeTexteVRTAvantBrivel_Base)
public:
    using TNetCahierDeTexteVRTAvantBrivel_Base::TNetCahierDeTexteVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetCahierDeTexteVRTAvantBrivel& AStocke, TypeCahierDeTexte& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    // The actions this table was given, which each record arms.
    void SetActions(TActionPLACreationContenuDeCours* AContenu, TActionPLACreationVisa* AVisa) {
        FActionContenu = AContenu;
        FActionVisa = AVisa;
    }

private:
    TActionPLACreationContenuDeCours* FActionContenu = nullptr;
    TActionPLACreationVisa* FActionVisa = nullptr;
};

using TNetCahierDeTexteVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeCahierDeTexte, TypeNetCahierDeTexteVRTAvant12_0_0>;
class TNetCahierDeTexteVRTAvant12_0_0 : public TNetCahierDeTexteVRTAvant12_0_0_Base {
    TLX_CLASS(TNetCahierDeTexteVRTAvant12_0_0, TNetCahierDeTexteVRTAvant12_0_0_Base)
public:
    using TNetCahierDeTexteVRTAvant12_0_0_Base::TNetCahierDeTexteVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetCahierDeTexteVRTAvant12_0_0& AStocke, TypeCahierDeTexte& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void SetActions(TActionPLACreationContenuDeCours* AContenu) { FActionContenu = AContenu; }

private:
    TActionPLACreationContenuDeCours* FActionContenu = nullptr;
};

class TInstanciateurCahierDeTexte {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Categories of lesson contents --------------------------------------------------------------

struct TypeNetCategorieCahierDeTexte {
    uint32_t Ident;
    TypeOrigineCreationCategorieCahierDeTexte OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeNetCategorieCahierDeTexte, Ident, OrigineCreation, Libelle)

struct TypeNetCategorieCahierDeTexteVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte150 Libelle;
};
TLX_RECORD(TypeNetCategorieCahierDeTexteVRTAvantBrivel, Ident, Libelle)

using TNetCategorieCahierDeTexte_Base = TNetXiBrvType<TypeCategorieCahierDeTexte, TypeNetCategorieCahierDeTexte>;
class TNetCategorieCahierDeTexte : public TNetCategorieCahierDeTexte_Base {
    TLX_CLASS(TNetCategorieCahierDeTexte, TNetCategorieCahierDeTexte_Base)
public:
    using TNetCategorieCahierDeTexte_Base::TNetCategorieCahierDeTexte_Base;
    void StockeVersArticle(const TypeNetCategorieCahierDeTexte& AStocke, TypeCategorieCahierDeTexte& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCategorieCahierDeTexte& AArticle, TypeNetCategorieCahierDeTexte& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetCategorieCahierDeTexteVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeCategorieCahierDeTexte, TypeNetCategorieCahierDeTexteVRTAvantBrivel>;
class TNetCategorieCahierDeTexteVRTAvantBrivel : public TNetCategorieCahierDeTexteVRTAvantBrivel_Base {
    TLX_CLASS(TNetCategorieCahierDeTexteVRTAvantBrivel, TNetCategorieCahierDeTexteVRTAvantBrivel_Base)
public:
    using TNetCategorieCahierDeTexteVRTAvantBrivel_Base::TNetCategorieCahierDeTexteVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetCategorieCahierDeTexteVRTAvantBrivel& AStocke,
                           TypeCategorieCahierDeTexte& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The six predefined categories: by origin, else a category of the label takes the origin, else
// (unless only looking) made.
class TGestionnaireArticlesInitiauxCategorieCahierDeTexte : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxCategorieCahierDeTexte, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurCategorieCahierDeTexte {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Lesson contents ----------------------------------------------------------------------------

struct TypeNetContenuDeCours {
    uint32_t Ident;
    uint32_t IdentCategorie;
    String Titre;
    String Libelle;
};
TLX_RECORD(TypeNetContenuDeCours, Ident, IdentCategorie, Titre, Libelle)

using TNetContenuDeCours_Base = TNetXiBrvType<TypeContenuDeCours, TypeNetContenuDeCours>;
class TNetContenuDeCours : public TNetContenuDeCours_Base {
    TLX_CLASS(TNetContenuDeCours, TNetContenuDeCours_Base)
public:
    using TNetContenuDeCours_Base::TNetContenuDeCours_Base;
    void StockeVersArticle(const TypeNetContenuDeCours& AStocke, TypeContenuDeCours& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeContenuDeCours& AArticle, TypeNetContenuDeCours& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurContenuDeCours {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Homework -----------------------------------------------------------------------------------

struct TypeNetTravailAFaire {
    uint32_t Ident;
    TDateTime Date;
    String Libelle;
    uint32_t GenreTAF; // the kind, widened
    String Titre;
};
TLX_RECORD(TypeNetTravailAFaire, Ident, Date, Libelle, GenreTAF, Titre)

struct TypeNetTravailAFaireVRTAvantBrivel {
    uint32_t Ident;
    TDateTime Date;
    String Libelle;
    uint32_t GenreTAF;
    uint32_t IdentCahierDeTexte;
};
TLX_RECORD(TypeNetTravailAFaireVRTAvantBrivel, Ident, Date, Libelle, GenreTAF, IdentCahierDeTexte)

struct TypeNetTravailAFaireVRTAvant12_0_0 {
    uint32_t Ident;
    TDateTime Date;
    TypeChaineCourte255 Libelle;
    TypeGenreTravailAFaire GenreTAF;
    uint32_t IdentCahierDeTexte;
};
TLX_RECORD(TypeNetTravailAFaireVRTAvant12_0_0, Ident, Date, Libelle, GenreTAF, IdentCahierDeTexte)

// After an older homework is created: the lesson-book entry it named gets it as an element. An
// entry ident that no entry has is reported and makes no link.
class TActionPLACreationRelationCahierDeTexteElement : public TActionPostLectureArticleBrv {
    TLX_CLASS(TActionPLACreationRelationCahierDeTexteElement, TActionPostLectureArticleBrv)
public:
    using TActionPostLectureArticleBrv::TActionPostLectureArticleBrv;
    void SetInfos(uint32_t AIdentCahierDeTexte);

protected:
    void Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) override;

private:
    uint32_t FIdentCahierDeTexte = 0;
};

using TNetTravailAFaire_Base = TNetXiBrvType<TypeTravailAFaire, TypeNetTravailAFaire>;
class TNetTravailAFaire : public TNetTravailAFaire_Base {
    TLX_CLASS(TNetTravailAFaire, TNetTravailAFaire_Base)
public:
    using TNetTravailAFaire_Base::TNetTravailAFaire_Base;
    void StockeVersArticle(const TypeNetTravailAFaire& AStocke, TypeTravailAFaire& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeTravailAFaire& AArticle, TypeNetTravailAFaire& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetTravailAFaireVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeTravailAFaire, TypeNetTravailAFaireVRTAvantBrivel>;
class TNetTravailAFaireVRTAvantBrivel : public TNetTravailAFaireVRTAvantBrivel_Base {
    TLX_CLASS(TNetTravailAFaireVRTAvantBrivel, TNetTravailAFaireVRTAvantBrivel_Base)
public:
    using TNetTravailAFaireVRTAvantBrivel_Base::TNetTravailAFaireVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetTravailAFaireVRTAvantBrivel& AStocke, TypeTravailAFaire& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void SetActions(TActionPLACreationRelationCahierDeTexteElement* ARelation) { FActionRelation = ARelation; }

private:
    TActionPLACreationRelationCahierDeTexteElement* FActionRelation = nullptr;
};

using TNetTravailAFaireVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeTravailAFaire, TypeNetTravailAFaireVRTAvant12_0_0>;
class TNetTravailAFaireVRTAvant12_0_0 : public TNetTravailAFaireVRTAvant12_0_0_Base {
    TLX_CLASS(TNetTravailAFaireVRTAvant12_0_0, TNetTravailAFaireVRTAvant12_0_0_Base)
public:
    using TNetTravailAFaireVRTAvant12_0_0_Base::TNetTravailAFaireVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetTravailAFaireVRTAvant12_0_0& AStocke, TypeTravailAFaire& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void SetActions(TActionPLACreationRelationCahierDeTexteElement* ARelation) { FActionRelation = ARelation; }

private:
    TActionPLACreationRelationCahierDeTexteElement* FActionRelation = nullptr;
};

class TInstanciateurTravailAFaire {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Visas --------------------------------------------------------------------------------------

struct TypeNetVisaCahierDeTexte {
    uint32_t Ident;
    uint32_t IdentCahierDeTexte;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
    TDateTime DateVisa;
    String Commentaire;
};
TLX_RECORD(TypeNetVisaCahierDeTexte, Ident, IdentCahierDeTexte, GenreIndividu, IdentIndividu, DateVisa, Commentaire)

using TNetVisaCahierDeTexte_Base = TNetXiBrvType<TypeVisaCahierDeTexte, TypeNetVisaCahierDeTexte>;
class TNetVisaCahierDeTexte : public TNetVisaCahierDeTexte_Base {
    TLX_CLASS(TNetVisaCahierDeTexte, TNetVisaCahierDeTexte_Base)
public:
    using TNetVisaCahierDeTexte_Base::TNetVisaCahierDeTexte_Base;
    void StockeVersArticle(const TypeNetVisaCahierDeTexte& AStocke, TypeVisaCahierDeTexte& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeVisaCahierDeTexte& AArticle, TypeNetVisaCahierDeTexte& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurVisaCahierDeTexte {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Progressions and their folders -------------------------------------------------------------

struct TypeNetProgression {
    uint32_t Ident;
    String Titre;
    uint32_t IdentNiveau;
    uint32_t IdentMatiere;
    String ReferenceBO;
};
TLX_RECORD(TypeNetProgression, Ident, Titre, IdentNiveau, IdentMatiere, ReferenceBO)

using TNetProgression_Base = TNetXiBrvType<TypeProgression, TypeNetProgression>;
class TNetProgression : public TNetProgression_Base {
    TLX_CLASS(TNetProgression, TNetProgression_Base)
public:
    using TNetProgression_Base::TNetProgression_Base;
    void StockeVersArticle(const TypeNetProgression& AStocke, TypeProgression& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeProgression& AArticle, TypeNetProgression& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// After a marks-product base before 21 is read, the teachers of each subject service get their
// default progression; a service refused leaves the others, and nothing is reported.
class TConvertisseurCreationProgressionParDefautAvant21 : public TObjetInterfacable,
                                                         public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurCreationProgressionParDefautAvant21, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"CreationProgressionParDefautAvant21";
    explicit TConvertisseurCreationProgressionParDefautAvant21(TBaseXi* ABaseXi)
        : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
};

class TInstanciateurProgression {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetDossierProgression {
    uint32_t Ident;
    uint32_t IdentProgression;
    String Titre;
    int32_t Ordre;
};
TLX_RECORD(TypeNetDossierProgression, Ident, IdentProgression, Titre, Ordre)

using TNetDossierProgression_Base = TNetXiBrvType<TypeDossierProgression, TypeNetDossierProgression>;
class TNetDossierProgression : public TNetDossierProgression_Base {
    TLX_CLASS(TNetDossierProgression, TNetDossierProgression_Base)
public:
    using TNetDossierProgression_Base::TNetDossierProgression_Base;
    void StockeVersArticle(const TypeNetDossierProgression& AStocke, TypeDossierProgression& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDossierProgression& AArticle, TypeNetDossierProgression& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurDossierProgression {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Natures of support -------------------------------------------------------------------------

struct TypeNetNatureSupport {
    uint32_t Ident;
    TypeOrigineCreationNatureSupport OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeNetNatureSupport, Ident, OrigineCreation, Libelle)

struct TypeNetNatureSupportBrvAvant2000 {
    uint32_t Ident;
    TypeOrigineCreationNatureSupport OrigineCreation;
    TypeChaineCourte25 Libelle;
};
TLX_RECORD(TypeNetNatureSupportBrvAvant2000, Ident, OrigineCreation, Libelle)

struct TypeNetNatureSupportTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte25 Libelle;
};
TLX_RECORD(TypeNetNatureSupportTlxAvant1600, Ident, Libelle)

using TNetNatureSupport_Base = TNetXiBrvType<TypeNatureSupport, TypeNetNatureSupport>;
class TNetNatureSupport : public TNetNatureSupport_Base {
    TLX_CLASS(TNetNatureSupport, TNetNatureSupport_Base)
public:
    using TNetNatureSupport_Base::TNetNatureSupport_Base;
    void StockeVersArticle(const TypeNetNatureSupport& AStocke, TypeNatureSupport& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeNatureSupport& AArticle, TypeNetNatureSupport& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetNatureSupportBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeNatureSupport, TypeNetNatureSupportBrvAvant2000>;
class TNetNatureSupportBrvAvant2000 : public TNetNatureSupportBrvAvant2000_Base {
    TLX_CLASS(TNetNatureSupportBrvAvant2000, TNetNatureSupportBrvAvant2000_Base)
public:
    using TNetNatureSupportBrvAvant2000_Base::TNetNatureSupportBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetNatureSupportBrvAvant2000& AStocke, TypeNatureSupport& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetNatureSupportTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeNatureSupport, TypeNetNatureSupportTlxAvant1600>;
class TNetNatureSupportTlxAvant1600 : public TNetNatureSupportTlxAvant1600_Base {
    TLX_CLASS(TNetNatureSupportTlxAvant1600, TNetNatureSupportTlxAvant1600_Base)
public:
    using TNetNatureSupportTlxAvant1600_Base::TNetNatureSupportTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetNatureSupportTlxAvant1600& AStocke, TypeNatureSupport& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    // The predefined origin of a label, compared ignoring case; OCNS_Utilisateur when none.
    static TypeOrigineCreationNatureSupport OrigineDuLibelle(const String& ALibelle);
};

// The four predefined natures: by origin, else a nature of the label takes the origin (also when
// only looking), else (unless only looking) made.
class TGestionnaireArticlesInitiauxNatureSupport : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxNatureSupport, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurNatureSupport {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Media --------------------------------------------------------------------------------------

struct TypeNetMedia {
    uint32_t Ident;
    TypeOrigineCreationMedia OrigineCreation;
    String Code;
    String Libelle;
    bool Envoi;
};
TLX_RECORD(TypeNetMedia, Ident, OrigineCreation, Code, Libelle, Envoi)

struct TypeNetMediaVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte5 Code;
    TypeChaineCourte25 Libelle;
    bool Envoi;
};
TLX_RECORD(TypeNetMediaVRTAvantBrivel, Ident, Code, Libelle, Envoi)

using TNetMedia_Base = TNetXiBrvType<TypeMedia, TypeNetMedia>;
class TNetMedia : public TNetMedia_Base {
    TLX_CLASS(TNetMedia, TNetMedia_Base)
public:
    using TNetMedia_Base::TNetMedia_Base;
    void StockeVersArticle(const TypeNetMedia& AStocke, TypeMedia& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMedia& AArticle, TypeNetMedia& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetMediaVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeMedia, TypeNetMediaVRTAvantBrivel>;
class TNetMediaVRTAvantBrivel : public TNetMediaVRTAvantBrivel_Base {
    TLX_CLASS(TNetMediaVRTAvantBrivel, TNetMediaVRTAvantBrivel_Base)
public:
    using TNetMediaVRTAvantBrivel_Base::TNetMediaVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetMediaVRTAvantBrivel& AStocke, TypeMedia& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The twelve predefined media, six sent and six received.
class TGestionnaireArticlesInitiauxMedia : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxMedia, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurMedia {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
