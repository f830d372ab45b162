#pragma once
// Tables of the marks product's older bases that are read only to hand their rows to the readers
// of later tables of the same file: the staff functions, the places (birth towns of pupils) and
// the free-text comments of orientation. Their rows go to temporary tables, added to the base
// when the reader is registered and never written.
//
//   "FONCTION"             VRTAvant12_0_0  (from 9 up to below 12) Ident u32 | Nom short 30 |
//                                          Modifiable bool | GenrePersonnel u8 | GenreFonction u8
//                          each function becomes a staff function (its kind and origin from its
//                          name), a company function, or for inspectors nothing; the translator
//                          "FonctionVrtAvantBrivel" gives the new ident ($FFFFFFFF for inspectors)
//   "LIEUVRTAVANTBRIVEL"   VRTAvant12_0_0  (below 12) Ident u32 | IdentDepartement u32 |
//                                          IdentPays u32 | Libelle short 30 | CodeCommuneInsee short 5
//                          VrtAvantBrivel  (12 up to below 20) the same with strings
//   "COMMENTAIREORIENTATIONVRTAVANTBRIVEL" (below 20) Ident u32 | Libelle short 255 | IdentEleve u32
//
// The pupils of those bases name their birth place by ident (VilleEtPaysDeLieu gives its country
// and a town found by label and department, made when missing); their orientation items name a
// comment by ident (CommentaireOrientationVrtAvantBrivel gives its label).

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/pattern/TablePattern.h"

#include <map>

class TBaseXi;
class TXiDepartement;
class TXiPays;

// Staff functions ---------------------------------------------------------------------------------

inline constexpr const char16_t* STranslationFonctionVrtAvantBrivel = u"FonctionVrtAvantBrivel";
// What the translator gives for a function of inspectors (they become inspectors, no function).
inline constexpr uint32_t cFonctionInspecteurVrtAvantBrivel = 0xFFFFFFFF;

// Whose function it was, and its kind (stored as bytes: a value beyond the kinds is no kind).
enum TypeGenrePersonnelAvantBrivel : uint8_t { TP_PersonnelEtablissement, TP_IPR, TP_Entreprise };
enum TypeGenreFonctionAvantBrivel : uint8_t { FCT_Aucune, FCT_Direction, FCT_VieScolaire, FCT_Encadrement, FCT_Autre };

struct TypeFonctionVrtAvant12_0_0 {
    uint32_t Ident;
    String Nom;
};
TLX_RECORD(TypeFonctionVrtAvant12_0_0, Ident, Nom)

// Holds nothing: every row read is converted and dropped.
class TXiFonctionVrtAvant12_0_0 : public TXiClientServeur<TypeFonctionVrtAvant12_0_0> {
    TLX_CLASS(TXiFonctionVrtAvant12_0_0, TXiClientServeur<TypeFonctionVrtAvant12_0_0>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiFonctionVrtAvant12_0_0; }
};

struct TypeNetFonctionVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte30 Nom;
    bool Modifiable;
    uint8_t GenrePersonnel; // TypeGenrePersonnelAvantBrivel
    uint8_t GenreFonction;  // TypeGenreFonctionAvantBrivel
};
TLX_RECORD(TypeNetFonctionVRTAvant12_0_0, Ident, Nom, Modifiable, GenrePersonnel, GenreFonction)

using TNetFonctionVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeFonctionVrtAvant12_0_0, TypeNetFonctionVRTAvant12_0_0>;

class TNetFonctionVRTAvant12_0_0 : public TNetFonctionVRTAvant12_0_0_Base {
    TLX_CLASS(TNetFonctionVRTAvant12_0_0, TNetFonctionVRTAvant12_0_0_Base)
public:
    using TNetFonctionVRTAvant12_0_0_Base::TNetFonctionVRTAvant12_0_0_Base;
    // A function that cannot be made is dropped without a word (its agents get no function).
    void StockeVersArticle(const TypeNetFonctionVRTAvant12_0_0& AStocke, TypeFonctionVrtAvant12_0_0& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurFonctionVrtAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Places -------------------------------------------------------------------------------------------

struct TypeLieu {
    uint32_t Ident;
    uint32_t NumeroDepartement; // 0 for none
    uint32_t NumeroPays;        // 0 for none
    String CodeCommuneInsee;
    String Libelle;
};
TLX_RECORD(TypeLieu, Ident, NumeroDepartement, NumeroPays, CodeCommuneInsee, Libelle)

class TXiLieu : public TXiClientServeur<TypeLieu> {
    TLX_CLASS(TXiLieu, TXiClientServeur<TypeLieu>)
public:
    TXiLieu();
    TXiClientServeur_* CreerTableVide() const override { return new TXiLieu; }
    void Vider() override;

    // The country and town of the place of that stored ident: the town of the base of the
    // place's label and department, made when there is none (a refused creation gives 0); each
    // place's town is looked for once. Nothing is changed for an unknown place, but the town is
    // then 0.
    void VilleEtPaysDeLieu(uint32_t AIdentLieu, TBaseXi* ABase, uint32_t& ANumeroPays, uint32_t& ANumeroVille);

    TIndexComparaison<TypeLieu>* IndexLibelle;

private:
    std::map<uint32_t, uint32_t> FVillesDesLieux; // place number -> town number
};

struct TypeNetLieuVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentDepartement;
    uint32_t IdentPays;
    TypeChaineCourte30 Libelle;
    TypeChaineCourte5 CodeCommuneInsee;
};
TLX_RECORD(TypeNetLieuVRTAvant12_0_0, Ident, IdentDepartement, IdentPays, Libelle, CodeCommuneInsee)

struct TypeNetLieuVrtAvantBrivel {
    uint32_t Ident;
    uint32_t IdentDepartement;
    uint32_t IdentPays;
    String Libelle;
    String CodeCommuneInsee;
};
TLX_RECORD(TypeNetLieuVrtAvantBrivel, Ident, IdentDepartement, IdentPays, Libelle, CodeCommuneInsee)

using TNetLieuVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeLieu, TypeNetLieuVRTAvant12_0_0>;
using TNetLieuVrtAvantBrivel_Base = TNetXiBrvTypeAncien<TypeLieu, TypeNetLieuVrtAvantBrivel>;

class TNetLieuVRTAvant12_0_0 : public TNetLieuVRTAvant12_0_0_Base {
    TLX_CLASS(TNetLieuVRTAvant12_0_0, TNetLieuVRTAvant12_0_0_Base)
public:
    using TNetLieuVRTAvant12_0_0_Base::TNetLieuVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetLieuVRTAvant12_0_0& AStocke, TypeLieu& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetLieuVrtAvantBrivel : public TNetLieuVrtAvantBrivel_Base {
    TLX_CLASS(TNetLieuVrtAvantBrivel, TNetLieuVrtAvantBrivel_Base)
public:
    using TNetLieuVrtAvantBrivel_Base::TNetLieuVrtAvantBrivel_Base;
    void StockeVersArticle(const TypeNetLieuVrtAvantBrivel& AStocke, TypeLieu& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurLieuVrtAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Orientation comments --------------------------------------------------------------------------

struct TypeCommentaireOrientationVrtAvantBrivel {
    uint32_t Ident;
    String Libelle;
    uint32_t NumeroEleve;
};
TLX_RECORD(TypeCommentaireOrientationVrtAvantBrivel, Ident, Libelle, NumeroEleve)

class TXiCommentaireOrientationVrtAvantBrivel : public TXiClientServeur<TypeCommentaireOrientationVrtAvantBrivel> {
    TLX_CLASS(TXiCommentaireOrientationVrtAvantBrivel, TXiClientServeur<TypeCommentaireOrientationVrtAvantBrivel>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiCommentaireOrientationVrtAvantBrivel; }
};

struct TypeNetCommentaireOrientationVrtAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte255 Libelle;
    uint32_t IdentEleve;
};
TLX_RECORD(TypeNetCommentaireOrientationVrtAvantBrivel, Ident, Libelle, IdentEleve)

using TNetCommentaireOrientationVrtAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeCommentaireOrientationVrtAvantBrivel, TypeNetCommentaireOrientationVrtAvantBrivel>;

class TNetCommentaireOrientationVrtAvantBrivel : public TNetCommentaireOrientationVrtAvantBrivel_Base {
    TLX_CLASS(TNetCommentaireOrientationVrtAvantBrivel, TNetCommentaireOrientationVrtAvantBrivel_Base)
public:
    using TNetCommentaireOrientationVrtAvantBrivel_Base::TNetCommentaireOrientationVrtAvantBrivel_Base;
    void StockeVersArticle(const TypeNetCommentaireOrientationVrtAvantBrivel& AStocke,
                           TypeCommentaireOrientationVrtAvantBrivel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCommentaireOrientationVrtAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// The label of the comment of that stored ident; empty for 0, an unknown ident or a base without
// the comments (an unknown ident is reported in AErreur).
String CommentaireOrientationVrtAvantBrivel(TNetXi* ANetTable, uint32_t AIdent, ComPtr<IResultat>& AErreur);
