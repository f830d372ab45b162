#include "tables/timetable/TableBrv_Groupe.h"

#include "data/settings/ParametresBrv_Notation.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/pattern/NumerosReserves.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TXiGroupe_Base)
TLX_CLASS_IMPL(TXiGroupe)

TXiGroupe_Base::TXiGroupe_Base(TParametresNotation* ANotation, TXiContrat* AContrats, TXiGroupeGEP* AGroupesGEP,
                               TXiNiveau* ANiveaux)
    : FNotation(ANotation), FContrats(AContrats), FGroupesGEP(AGroupesGEP), FNiveaux(ANiveaux) {
    IndexNomTlx = DeclarerIndex(true, {u"NomTlx"});
    IndexNomVarenta = DeclarerIndex(true, {u"NomVarenta"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexExtraitNomTlx = DeclarerIndex(false, {u"!EstExtrait", u"NomTlx"});
    IndexVisibleExtraitNomVarenta = DeclarerIndex(false, {u"!Visible", u"!EstExtrait", u"NomVarenta"});
    IndexGroupeGEP = DeclarerIndex(false, {u"NumeroGroupeGEP"});
    IndexContrat = DeclarerIndex(false, {u"NumeroContrat"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiGroupe_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FContrats) DeclarerReferencement(u"NumeroContrat", FContrats, true);
    if (FGroupesGEP) DeclarerReferencement(u"NumeroGroupeGEP", FGroupesGEP, true);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, true);
}

uint32_t TXiGroupe_Base::ChercherParNomTlx(const String& ANom) {
    TypeGroupe cle{};
    cle.NomTlx = ANom;
    return IndexNomTlx->Chercher(cle);
}

uint32_t TXiGroupe_Base::ChercherParNomVarenta(const String& ANom) {
    TypeGroupe cle{};
    cle.NomVarenta = ANom;
    return IndexNomVarenta->Chercher(cle);
}

uint32_t TXiGroupe_Base::ChercherParOrigine(TypeOrigineCreationGroupe AOrigine) {
    if (AOrigine != OCGr_Vide && AOrigine != OCGr_Hist_ConservationNotesVA) return 0;
    return ::ChercherParOrigine(IndexOrigine, AOrigine);
}

String TXiGroupe_Base::GetNomGroupe(uint32_t AGroupe, bool ANomTlx) const {
    const TypeGroupe& groupe = GetArticle(AGroupe, 2)->Contenu();
    return ANomTlx ? groupe.NomTlx : groupe.NomVarenta;
}

bool TXiGroupe_Base::EstNomVide(const String& ATexte) {
    return AnsiSameText(ATexte, String());
}

TXiGroupe::TXiGroupe(TParametresNotation* ANotation, TXiContrat* AContrats, TXiGroupeGEP* AGroupesGEP,
                     TXiNiveau* ANiveaux)
    : TXiGroupe_Base(ANotation, AContrats, AGroupesGEP, ANiveaux) {
    SuivreNumerosReserves(this, {&FNumeroGroupeVide});
}

void TXiGroupe::RemplirArticleDefaut(TypeGroupe& ARecord) {
    TXiGroupe_Base::RemplirArticleDefaut(ARecord);
    if (FContrats) ARecord.NumeroContrat = FContrats->NumeroContratParDefaut();
    if (FNotation) ARecord.GenreNotation = FNotation->Valeurs().NotationParDefaut;
    ARecord.Visible = true;
}

void TXiGroupe::Vider() {
    TXiGroupe_Base::Vider();
    FNumeroGroupeVide = 0;
}

uint32_t TXiGroupe::TrouverOuCreerGroupeVide(bool ARechercheSeule) {
    uint32_t numero = ChercherParOrigine(OCGr_Vide);
    // The group of that origin is the empty group as it is: it is not written again (once
    // known, the empty group refuses every modification).
    const bool parOrigine = numero != 0;
    if (numero == 0) numero = ChercherParNomTlx(String());
    if (numero == 0) numero = ChercherParNomVarenta(String());
    if (!ARechercheSeule && !parOrigine) {
        TypeGroupe groupe;
        if (numero != 0)
            LireArticle(numero, groupe);
        else
            RemplirArticleDefaut(groupe);
        groupe.OrigineCreation = OCGr_Vide;
        groupe.NomTlx.clear();
        groupe.NomVarenta.clear();
        if (numero != 0)
            ModifierArticle(numero, groupe);
        else
            numero = CreerArticle(groupe);
    }
    OuvrirNiveauSiDemande();
    FNumeroGroupeVide = numero;
    return numero;
}

uint32_t TXiGroupe::TrouverOuCreerGroupeHistorique(const String& ANom, bool ARechercheSeule) {
    TypeGroupe modele;
    RemplirArticleDefaut(modele);
    modele.NomTlx = ANom;
    modele.NomVarenta = ARechercheSeule ? ANom : NomVarentaLibre(ANom, 0);
    return TrouverOuCreerParOrigine(*this, IndexOrigine, IndexNomTlx, modele, OCGr_Hist_ConservationNotesVA,
                                    ARechercheSeule);
}

bool TXiGroupe::ModifierEstExtrait(uint32_t AGroupe, bool AValeur) {
    TypeGroupe groupe;
    if (AGroupe == FNumeroGroupeVide || !TryLireArticle(AGroupe, groupe) || groupe.EstExtrait == AValeur) return false;
    groupe.EstExtrait = AValeur;
    return ModifierArticleSansControle(AGroupe, groupe);
}

String TXiGroupe::NomTlxLibre(const String& ANom, uint32_t AGroupe) {
    String candidat = ANom;
    for (uint32_t trouve = ChercherParNomTlx(candidat); trouve != 0 && trouve != AGroupe;
         trouve = ChercherParNomTlx(candidat))
        candidat.insert(candidat.begin(), u'_');
    return candidat;
}

String TXiGroupe::NomVarentaLibre(const String& ANom, uint32_t AGroupe) {
    static const char16_t* const Suffixes[] = {u"", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
    const size_t L = LongueurNomVarenta;
    String candidat;
    for (char16_t separateur : {u'_', u'-'}) {
        for (const char16_t* suffixe : Suffixes) {
            const String x(suffixe);
            const String fin = x + String(L - x.size(), separateur);
            candidat = x + ANom.substr(0, L - x.size());
            uint32_t trouve = ChercherParNomVarenta(candidat);
            while (trouve != 0 && trouve != AGroupe && candidat != fin) {
                // Shifting a name made of separators alone gives it again: that suffix is spent.
                String decale = separateur + candidat.substr(0, L - 1);
                if (decale == candidat) break;
                candidat = std::move(decale);
                trouve = ChercherParNomVarenta(candidat);
            }
            if (trouve == 0 || trouve == AGroupe) return candidat;
        }
    }
    // Every candidate taken: the wanted name cut and numbered. The table holds fewer names than
    // numbers tried, so a free one is met.
    const uint64_t essais = uint64_t(NombreArticles()) + 2;
    for (uint64_t numero = 1; numero <= essais; ++numero) {
        const String n = String(u"~") + IntToStr(int64_t(numero));
        candidat = ANom.substr(0, L - n.size()) + n;
        const uint32_t trouve = ChercherParNomVarenta(candidat);
        if (trouve == 0 || trouve == AGroupe) return candidat;
    }
    return candidat;
}
