#pragma once
// The stored letter headers ("ENTETE", one layout, stored from 20.0.0.0 whatever the product):
//
//   TypeNetEnteteCP: Ident u32 | OrigineCreation enum (1 byte) | Libelle string |
//     AfficherLeLogo bool | TailleR u32 | TailleB u32 | AfficherLeTexte bool | Proportions bool |
//     AffichageADroite bool | AffichageCadre bool | Texte 5 strings | AutorisationTexte 5 bools |
//     Police 2 strings | Height 5 u16 | Style 5 u16 | Couleur 5 i32 |
//     AlignementTexte enum (1 byte) | Logo dynamic array of bytes (the picture file)
//
// Every field is copied both ways. Every base has the principal header: its manager finds it,
// or (unless only looking) creates it. Bases before 22 held their logos as bitmaps: once read,
// each logo becomes a JPEG picture.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/establishment/TableBrv_Entete.h"

using TypeNetEnteteCP = TypeEnteteCP;

using TNetEnteteCP_Base = TNetXiCommunProduitsType<TypeEnteteCP, TypeNetEnteteCP>;

class TNetEnteteCP : public TNetEnteteCP_Base {
    TLX_CLASS(TNetEnteteCP, TNetEnteteCP_Base)
public:
    using TNetEnteteCP_Base::TNetEnteteCP_Base;
    void StockeVersArticle(const TypeNetEnteteCP& AStocke, TypeEnteteCP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeEnteteCP& AArticle, TypeNetEnteteCP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetEntete : public TNetEnteteCP {
    TLX_CLASS(TNetEntete, TNetEnteteCP)
public:
    using TNetEnteteCP::TNetEnteteCP;
};

// The principal header: found, or made from the table's defaults under "Principal"; it
// becomes the table's principal header.
class TGestionnaireArticlesInitiauxEntete : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxEntete, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

// After a base before 22.0.0.0 is read ("ConversionEnteteAvant22_0_0"): every header's bitmap
// logo becomes a JPEG picture of quality 90. A logo that is no bitmap is kept as it is and reported; the
// other headers are still converted.
class TConvertisseurEnteteAvant22 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurEnteteAvant22, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"ConversionEnteteAvant22_0_0";
    explicit TConvertisseurEnteteAvant22(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
};

class TInstanciateurEntete {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
