#include "tables/references/TableBrv_Niveau.h"

#include "foundation/rtl/Format.h"
#include "foundation/text/ChainesRessources.h"
#include "foundation/text/Comparaisons.h"
#include "tables/pattern/NumerosReserves.h"

TLX_CLASS_IMPL(TXiNiveau_Base)
TLX_CLASS_IMPL(TXiNiveau)

namespace {
TLX_RESOURCESTRING(TableBrv_Niveau, RS_Niveau6EME, u"6EME")
TLX_RESOURCESTRING(TableBrv_Niveau, RS_Niveau5EME, u"5EME")
TLX_RESOURCESTRING(TableBrv_Niveau, RS_Niveau4EME, u"4EME")
TLX_RESOURCESTRING(TableBrv_Niveau, RS_Niveau3EME, u"3EME")
TLX_RESOURCESTRING(TableBrv_Niveau, RS_Niveau2NDE, u"2NDE")
TLX_RESOURCESTRING(TableBrv_Niveau, RS_Niveau1ERE, u"1ERE")
TLX_RESOURCESTRING(TableBrv_Niveau, RS_NiveauTERMINALE, u"TERMINALE")

// Predefined levels first, by origin, then the user levels by label (ignoring case, string
// sort).
int32_t ComparerOrdreNiveaux(void*, const void* AA, const void* AB, int32_t) {
    const auto& a = *static_cast<const TypeNiveau*>(AA);
    const auto& b = *static_cast<const TypeNiveau*>(AB);
    if ((a.OrigineCreation == OCN_Utilisateur) != (b.OrigineCreation == OCN_Utilisateur))
        return a.OrigineCreation == OCN_Utilisateur ? 1 : -1;
    int32_t r;
    if (ComparerOctets(a.OrigineCreation, b.OrigineCreation, r)) return r;
    ComparerChainesTri(a.Libelle, b.Libelle, r);
    return r;
}
} // namespace

TXiNiveau_Base::TXiNiveau_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

TXiNiveau::TXiNiveau() {
    IndexOrdre = new TIndexComparaison<TypeNiveau>(
        this, nullptr, DeclIndex(false), &ComparerOrdreNiveaux, nullptr,
        {FournisseurChampsXi().Champ(TypeInfo<TypeNiveau>(), u"OrigineCreation"),
         FournisseurChampsXi().Champ(TypeInfo<TypeNiveau>(), u"Libelle")});
    SuivreNumerosReserves(this, {&FPredefinis[1], &FPredefinis[2], &FPredefinis[3], &FPredefinis[4],
                                 &FPredefinis[5], &FPredefinis[6], &FPredefinis[7]});
}

void TXiNiveau::RemplirArticleDefaut(TypeNiveau& ARecord) {
    TXiNiveau_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCN_Utilisateur;
    for (int i = 0; i < 2; ++i) {
        ARecord.OptionsDemandeFamille[i] = TypeOptionsDemandeFamille{
            ODF_AvecSpecialite,         ODF_AvecOptions,     ODF_AvecEtablissementDAccueil,
            ODF_AvecCommentaireFamille, ODF_AvecAvisConseil, ODF_AvecCommentaireCE};
        ARecord.OptionsDecisionOrientation[i] = TypeOptionsDecisionOrientation{
            ODO_AvecSpecialite, ODO_AvecOptions, ODO_AvecEtablissementDAcceuil, ODO_AvecCommentaireConseil};
        ARecord.NombreMaxDemandeFamille[i] = 4;
    }
}

bool TXiNiveau::EstModifiable(uint32_t ANumero) {
    TArticle<TypeNiveau>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCN_Utilisateur;
}

void TXiNiveau::Vider() {
    TXiNiveau_Base::Vider();
    for (uint32_t& numero : FPredefinis) numero = 0;
}

uint32_t TXiNiveau::ChercherParLibelle(const String& ALibelle) {
    TypeNiveau cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

uint32_t TXiNiveau::LireParLibelle(const String& ALibelle, TypeNiveau& ANiveau) {
    if (ALibelle.empty()) return 0;
    const uint32_t numero = ChercherParLibelle(ALibelle);
    if (numero != 0) LireArticle(numero, ANiveau);
    return numero;
}

uint32_t TXiNiveau::NiveauPredefini(TypeOrigineCreationNiveau AOrigine) {
    return AOrigine == OCN_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

bool TXiNiveau::EstNiveauCollege(uint32_t ANumero) {
    return ANumero != 0 && Existe(ANumero) &&
           (ANumero == Niveau6EME() || ANumero == Niveau5EME() || ANumero == Niveau4EME() ||
            ANumero == Niveau3EME());
}

bool TXiNiveau::EstNiveauLycee(uint32_t ANumero) {
    return ANumero != 0 && Existe(ANumero) &&
           (ANumero == Niveau2NDE() || ANumero == Niveau1ERE() || ANumero == NiveauTERMINALE());
}

void TXiNiveau::DeclarerNiveauPredefini(TypeOrigineCreationNiveau AOrigine, uint32_t ANumero) {
    if (AOrigine == OCN_Utilisateur || AOrigine > NombreNiveauxPredefinis) return;
    OuvrirNiveauSiDemande();
    FPredefinis[AOrigine] = ANumero;
}

uint32_t TXiNiveau::OrigineNiveauPredefini(uint32_t ANumero) const {
    for (uint32_t origine = 1; origine <= NombreNiveauxPredefinis; ++origine)
        if (FPredefinis[origine] == ANumero) return origine;
    return 0;
}

uint32_t TXiNiveau::NiveauPredefiniDepuisLibelle(const String& ATexte) const {
    if (ATexte.empty()) return 0;
    switch (ATexte[0]) {
    case u'6':
        return FPredefinis[OCN_Pre_6EME];
    case u'5':
        return FPredefinis[OCN_Pre_5EME];
    case u'4':
        return FPredefinis[OCN_Pre_4EME];
    case u'3':
        return FPredefinis[OCN_Pre_3EME];
    case u'2':
        return FPredefinis[OCN_Pre_2ND];
    case u'1':
        return FPredefinis[OCN_Pre_1ERE];
    case u'T':
    case u't':
        return FPredefinis[OCN_Pre_TERMINALE];
    default:
        return AnsiUpperCase(StringView(ATexte).substr(0, 3)) == u"SEC" ? FPredefinis[OCN_Pre_2ND] : 0;
    }
}

String TXiNiveau::LibelleNiveau(uint32_t ANumero, bool AAvecOrigine) const {
    TArticle<TypeNiveau>* article;
    if (!TryGetArticle(ANumero, article)) return String();
    const uint32_t origine = AAvecOrigine ? OrigineNiveauPredefini(ANumero) : 0;
    return origine > 0 ? Format(u"%s (%d)", article->Contenu().Libelle, int32_t(origine))
                       : article->Contenu().Libelle;
}

void TXiNiveau::TrouverOuCreerNiveauxPredefinis(bool ARechercheSeule, bool AReinitialiserLibelles) {
    const TChaineRessource* libelles[] = {&RS_Niveau6EME, &RS_Niveau5EME, &RS_Niveau4EME,     &RS_Niveau3EME,
                                          &RS_Niveau2NDE, &RS_Niveau1ERE, &RS_NiveauTERMINALE};
    for (uint32_t i = 0; i < NombreNiveauxPredefinis; ++i) {
        const auto origine = TypeOrigineCreationNiveau(i + 1);
        const String libelle = *libelles[i];
        uint32_t numero = NiveauPredefini(origine);
        // Each level on its own: one refused leaves it as it was and the next ones to be done.
        try {
            TypeNiveau niveau;
            if (numero != 0 && AReinitialiserLibelles && !ARechercheSeule) {
                if (TryLireArticle(numero, niveau) && niveau.Libelle != libelle) {
                    niveau.Libelle = libelle;
                    ModifierArticleSansControle(numero, niveau);
                }
            } else if (numero == 0) {
                RemplirArticleDefaut(niveau);
                niveau.Libelle = libelle;
                numero = TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, niveau, origine,
                                                  ARechercheSeule);
            }
        } catch (const Exception&) {
            if (numero == 0) numero = ChercherParOrigine(IndexOrigine, origine);
        }
        DeclarerNiveauPredefini(origine, numero);
    }
}
