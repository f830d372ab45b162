#pragma once
// The parameters of one merge run: the requested mode, the mode being run, the two bases and
// the errors collected so far. One object is made per run by the caller of
// TFusionBases::Fusionner, which fills the bases and the mode in course; every table merger
// reaches it through its base merger. Errors gather under one parent error "Erreur pendant la
// fusion", in their order of arrival, and are handed over table by table
// (RetrieveErreurAndClear).

#include "foundation/rtl/Set.h"
#include "foundation/serialisation/Erreur.h"

class TBaseXi;
class TNetBase;
class TNetXi;

enum TypeModeFusion : uint8_t {
    MF_TestConformite, // each merger that takes part checks the source; nothing is written
    MF_Fusion,         // the administrator's merge of a base file into the open base
    MF_FusionClient,   // no run asks for it
    MF_Conversion      // a base of another grid or an older layout into the open base
};
TLX_ENUM(TypeModeFusion, MF_TestConformite, MF_Fusion, MF_FusionClient, MF_Conversion)

// One byte: bit n is mode n.
using TypeModesFusion = TSet<TypeModeFusion>;

namespace fusion_messages {
inline constexpr const char16_t* RS_ErreurPendantFusion = u"Erreur pendant la fusion";
inline constexpr const char16_t* RS_ArticleNonFusionne = u"Article non fusionné";
inline constexpr const char16_t* RS_ArticleRefuse = u"Article non fusionné, %s : %s";
inline constexpr const char16_t* RS_EchecCreation = u"Echec création";
inline constexpr const char16_t* RS_EchecModification = u"Echec modification";
inline constexpr const char16_t* RS_BasesInexistantes =
    u"TNetBase.FusionnerBases : Base source ou destination inexistante";
} // namespace fusion_messages

// One source article that could not be merged: the table class of the merger and the
// article's number in the source. The find-or-create helpers make one, and a merger whose
// destination refuses an article (TFusionTable_::SignalerRefus, the refusal in its message); its
// class is what tells an article's failure from the other errors of a run.
class TErreurFusionArticle : public TErreur {
    TLX_CLASS(TErreurFusionArticle, TErreur)
public:
    TErreurFusionArticle(const String& AMessage, uint32_t ANumeroArticle, TClass AClasseTable)
        : TErreur(AMessage), FClasseTable(AClasseTable), FNumeroArticle(ANumeroArticle) {}

    TClass ClasseTable() const { return FClasseTable; }
    uint32_t NumeroArticle() const { return FNumeroArticle; }

private:
    TClass FClasseTable;
    uint32_t FNumeroArticle;
};

class TNetParametresFusion : public TObject {
    TLX_CLASS(TNetParametresFusion, TObject)
public:
    // AParametres: the caller's own record (not owned).
    TNetParametresFusion(TypeModeFusion AMode, void* AParametres);
    TNetParametresFusion(const TNetParametresFusion&) = delete;
    TNetParametresFusion& operator=(const TNetParametresFusion&) = delete;

    // Nil is ignored. The first error makes the parent "Erreur pendant la fusion".
    void AddErreur(IErreur* AErreur);
    // Hands the collected errors over: into a nil AResult as they are, under a non-nil one as a
    // child; then forgets them. Nothing when none were collected.
    void RetrieveErreurAndClear(ComPtr<IErreur>& AResult);

    TypeModeFusion Mode() const { return FMode; }
    TypeModeFusion ModeEnCours() const { return FModeEnCours; }
    void SetModeEnCours(TypeModeFusion AMode) { FModeEnCours = AMode; }
    IErreur* Erreur() const { return FErreur.get(); }
    int32_t IBaseSrc() const { return FIBaseSrc; }
    int32_t IBaseDest() const { return FIBaseDest; }
    TNetBase* BaseSrc() const { return FBaseSrc; }
    TNetBase* BaseDest() const { return FBaseDest; }
    // A base sets its number in the list of open bases and its tables; nil sets the number to
    // -1 and leaves the tables as they were.
    void SetBaseSrc(TNetBase* ABase);
    void SetBaseDest(TNetBase* ABase);
    TNetXi* NetTableSrc() const { return FTableSrc; }
    void SetNetTableSrc(TNetXi* ATable) { FTableSrc = ATable; }
    TNetXi* NetTableDest() const { return FTableDest; }
    void SetNetTableDest(TNetXi* ATable) { FTableDest = ATable; }
    TBaseXi* BaseXiSrc() const { return FBaseXiSrc; }
    TBaseXi* BaseXiDest() const { return FBaseXiDest; }
    void* Parametres() const { return FParametres; }

private:
    TypeModeFusion FMode;
    TypeModeFusion FModeEnCours = MF_TestConformite;
    ComPtr<IErreur> FErreur;
    int32_t FIBaseSrc = -1;
    int32_t FIBaseDest = -1;
    TNetBase* FBaseSrc = nullptr;
    TNetBase* FBaseDest = nullptr;
    TNetXi* FTableSrc = nullptr;
    TNetXi* FTableDest = nullptr;
    TBaseXi* FBaseXiSrc = nullptr;
    TBaseXi* FBaseXiDest = nullptr;
    void* FParametres;
};
