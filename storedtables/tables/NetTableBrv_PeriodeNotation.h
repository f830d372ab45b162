#pragma once
// The stored marking periods ("PERIODENOTATION"):
//
//   TypeNetPeriodeNotation (current, the row itself): Ident | OrigineCreation u8 | Libelle s |
//     Abreviation s | InfosPeriodeNotation (3 bytes) | Modifiable | DateDebut | DateFin
//   VRTAvantBrivel   Ident | Libelle short 20 | InfosPeriodeNotation | Modifiable | DateDebut |
//                    DateFin; no abbreviation; the origin from the French label
//   TlxAvantBrivel   Ident | Libelle short 20; the origin from the label as the distribution
//                    country wrote it
//
// Stored from 20.0.0.0 in bases of the family's common format, always in the others. The six
// official periods are found or (unless only looking) made in every base; the three exam periods
// only in a table that was empty. In a base before 20 an official period that a user renamed
// gets its label back, and a user's period holding that label is renamed "<label> old<n>".

#include "storedtables/pattern/NetXiBrv.h"
#include "data/settings/ParametresBrv.h"
#include "foundation/text/ChaineCourte.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"

using TypeNetPeriodeNotation = TypePeriodeNotation;
using TypeNetPeriodeDeNotation = TypePeriodeDeNotation;

struct TypeNetPeriodeNotationVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte20 Libelle;
    TypeNetPeriodeDeNotation InfosPeriodeNotation;
    bool Modifiable;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeNetPeriodeNotationVRTAvantBrivel, Ident, Libelle, InfosPeriodeNotation, Modifiable, DateDebut, DateFin)

struct TypeNetPeriodeNotationTlxAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte20 Libelle;
};
TLX_RECORD(TypeNetPeriodeNotationTlxAvantBrivel, Ident, Libelle)

using TNetPeriodeNotation_Base = TNetXiBrvType<TypePeriodeNotation, TypeNetPeriodeNotation>;
using TNetPeriodeNotationVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypePeriodeNotation, TypeNetPeriodeNotationVRTAvantBrivel>;
using TNetPeriodeNotationTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypePeriodeNotation, TypeNetPeriodeNotationTlxAvantBrivel>;

class TNetPeriodeNotation : public TNetPeriodeNotation_Base {
    TLX_CLASS(TNetPeriodeNotation, TNetPeriodeNotation_Base)
public:
    using TNetPeriodeNotation_Base::TNetPeriodeNotation_Base;
    void StockeVersArticle(const TypeNetPeriodeNotation& AStocke, TypePeriodeNotation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePeriodeNotation& AArticle, TypeNetPeriodeNotation& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetPeriodeNotationVRTAvantBrivel : public TNetPeriodeNotationVRTAvantBrivel_Base {
    TLX_CLASS(TNetPeriodeNotationVRTAvantBrivel, TNetPeriodeNotationVRTAvantBrivel_Base)
public:
    using TNetPeriodeNotationVRTAvantBrivel_Base::TNetPeriodeNotationVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetPeriodeNotationVRTAvantBrivel& AStocke, TypePeriodeNotation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    // The origin of a period of the marks product by its label; OCPN_Utilisateur for any other.
    static TypeOrigineCreationPeriodeNotation OrigineDuLibelle(const String& ALibelle);
};

class TNetPeriodeNotationTlxAvantBrivel : public TNetPeriodeNotationTlxAvantBrivel_Base {
    TLX_CLASS(TNetPeriodeNotationTlxAvantBrivel, TNetPeriodeNotationTlxAvantBrivel_Base)
public:
    using TNetPeriodeNotationTlxAvantBrivel_Base::TNetPeriodeNotationTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetPeriodeNotationTlxAvantBrivel& AStocke, TypePeriodeNotation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    // The origin of a period of the timetabling product by its label as that country's edition
    // wrote it; OCPN_Utilisateur for any other.
    static TypeOrigineCreationPeriodeNotation OrigineDuLibelle(const String& ALibelle, TypePaysDistribution APays);
};

class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxPeriodeNotation, TGestionnaireArticlesInitiauxBrivel)
public:
    TGestionnaireArticlesInitiauxPeriodeNotation(TBaseXi* ABaseXi, bool AAncienneBase)
        : TGestionnaireArticlesInitiauxBrivel(ABaseXi), FAncienneBase(AAncienneBase) {}
    // The six official periods, in their slots.
    void Creer(bool ARechercheSeule) override;
    // The three exam periods, in a table that was empty.
    void CreerSiVide(uint32_t ANombreAvant) override;

private:
    bool FAncienneBase;
};

class TInstanciateurPeriodeNotation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
