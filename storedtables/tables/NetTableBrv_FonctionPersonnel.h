#pragma once
// The stored functions of staff members ("FONCTIONPERSONNEL").
//
//   current      Ident u32 | OrigineCreation u8 | Nom string | GenreFonction u8
//   BrvAvant2100 the kind in the order of before 21 (administrative last)
//   BrvAvant2000 as BrvAvant2100, the name a short string of 30
//
// A social worker's function read from before 21 is of the kind "other", whatever it stored.
// Every base has the five predefined functions, found (by origin, else by name: a user's
// function of that name keeps its own origin and kind) or made by the manager of initial
// articles, each on its own.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"

using TypeNetFonctionPersonnel = TypeFonctionPersonnel;

template <class SNom>
struct TypeNetFonctionPersonnelAvant21_ {
    uint32_t Ident;
    TypeOrigineCreationFonctionPersonnel OrigineCreation;
    SNom Nom;
    TypeGenreFonctionPersonnelAvant21 GenreFonction;
};
using TypeNetFonctionPersonnelBrvAvant2100 = TypeNetFonctionPersonnelAvant21_<String>;
using TypeNetFonctionPersonnelBrvAvant2000 = TypeNetFonctionPersonnelAvant21_<TypeChaineCourte30>;
TLX_RECORD(TypeNetFonctionPersonnelBrvAvant2100, Ident, OrigineCreation, Nom, GenreFonction)
TLX_RECORD(TypeNetFonctionPersonnelBrvAvant2000, Ident, OrigineCreation, Nom, GenreFonction)

using TNetFonctionPersonnel_Base = TNetXiBrvType<TypeFonctionPersonnel, TypeNetFonctionPersonnel>;
using TNetFonctionPersonnelBrvAvant2100_Base =
    TNetXiBrvTypeAncien<TypeFonctionPersonnel, TypeNetFonctionPersonnelBrvAvant2100>;
using TNetFonctionPersonnelBrvAvant2000_Base =
    TNetXiBrvTypeAncien<TypeFonctionPersonnel, TypeNetFonctionPersonnelBrvAvant2000>;

class TNetFonctionPersonnel : public TNetFonctionPersonnel_Base {
    TLX_CLASS(TNetFonctionPersonnel, TNetFonctionPersonnel_Base)
public:
    using TNetFonctionPersonnel_Base::TNetFonctionPersonnel_Base;
    void StockeVersArticle(const TypeNetFonctionPersonnel& AStocke, TypeFonctionPersonnel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeFonctionPersonnel& AArticle, TypeNetFonctionPersonnel& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetFonctionPersonnelBrvAvant2100 : public TNetFonctionPersonnelBrvAvant2100_Base {
    TLX_CLASS(TNetFonctionPersonnelBrvAvant2100, TNetFonctionPersonnelBrvAvant2100_Base)
public:
    using TNetFonctionPersonnelBrvAvant2100_Base::TNetFonctionPersonnelBrvAvant2100_Base;
    void StockeVersArticle(const TypeNetFonctionPersonnelBrvAvant2100& AStocke, TypeFonctionPersonnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    // Today's kind of a function stored before 21.
    static TypeGenreFonctionPersonnel GenreDepuisAvant21(TypeGenreFonctionPersonnelAvant21 AGenre,
                                                         TypeOrigineCreationFonctionPersonnel AOrigine);
};

class TNetFonctionPersonnelBrvAvant2000 : public TNetFonctionPersonnelBrvAvant2000_Base {
    TLX_CLASS(TNetFonctionPersonnelBrvAvant2000, TNetFonctionPersonnelBrvAvant2000_Base)
public:
    using TNetFonctionPersonnelBrvAvant2000_Base::TNetFonctionPersonnelBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetFonctionPersonnelBrvAvant2000& AStocke, TypeFonctionPersonnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TGestionnaireArticlesInitiauxFonctionPersonnel : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxFonctionPersonnel, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurFonctionPersonnel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
