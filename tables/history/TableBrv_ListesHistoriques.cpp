#include "tables/history/TableBrv_ListesHistoriques.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/text/Comparaisons.h"
#include "foundation/text/Encodages.h"
#include "platform/Locale.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TXiEleveHistorique)
TLX_CLASS_IMPL(TXiProfesseurHistorique)
TLX_CLASS_IMPL(TXiPersonnelHistorique)
TLX_CLASS_IMPL(TXiClasseHistorique)

namespace {

// The key of a tolerant search: the text in its closest ASCII form, accented letters losing
// their accent, so that the walk starts at the names it may match. Written through the code page
// alone, an accented letter would become "?", which sorts before every letter: the walk would
// start at whatever name lies there (Atelier for Élèves) and find nothing; a typographic
// apostrophe is kept for the same reason ("4e d’Artémis" before "4e d’Ulysse").
String CleAsciiHistorique(const String& ATexte) {
    return CleAsciiApostrophesGardees(ATexte);
}

// Equal ignoring case, accents and which apostrophe is written ("4e d’Ulysse" pasted is
// "4e d'Ulysse" typed), blanks included.
bool EgauxSansCasseNiAccentsHistorique(const String& A, const String& B) {
    return MemeNomApostrophesSansCasseNiAccents(A, B);
}

} // namespace

TXiEleveHistorique::TXiEleveHistorique() {
    IndexIdentite = DeclarerIndex(true, {u"Nom", u"Prenom", u"DateDeNaissance"});
}

uint32_t TXiEleveHistorique::ChercherParIdentite(const String& ANom, const String& APrenom,
                                                 TDateTime ADateDeNaissance) {
    TypeEleveHistorique cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    cle.DateDeNaissance = ADateDeNaissance;
    return IndexIdentite->Chercher(cle);
}

TXiProfesseurHistorique::TXiProfesseurHistorique(TXiCivilite* ACivilites) : FCivilites(ACivilites) {
    IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
    IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
}

void TXiProfesseurHistorique::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCivilites) DeclarerReferencement(u"NumeroCivilite", FCivilites, true);
}

uint32_t TXiProfesseurHistorique::ChercherParNomEtPrenom(const String& ANom, const String& APrenom) {
    TypeProfesseurHistorique cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return IndexNomPrenom->Chercher(cle);
}

uint32_t TXiProfesseurHistorique::ChercherParNom(const String& ANom, const String& APrenom, bool ATolerant) {
    if (!ATolerant) return ChercherParNomEtPrenom(ANom, APrenom);
    // The base may hold the name with either apostrophe: each spelling positions a walk.
    for (const String& nom : FormesApostrophes(ANom)) {
        TypeProfesseurHistorique cle{};
        cle.Nom = CleAsciiHistorique(nom);
        cle.Prenom = CleAsciiHistorique(APrenom);
        TParcoursIndex<TypeProfesseurHistorique> parcours = IndexNomPrenom->ParcoursDepuisCle(cle);
        if (!parcours.Suivant()) continue;
        const TypeProfesseurHistorique& p = parcours.Article();
        if (EgauxSansCasseNiAccentsHistorique(p.Nom, ANom) && EgauxSansCasseNiAccentsHistorique(p.Prenom, APrenom))
            return parcours.Numero();
    }
    return 0;
}

TXiPersonnelHistorique::TXiPersonnelHistorique(TXiCivilite* ACivilites, TXiFonctionPersonnel* AFonctions)
    : FCivilites(ACivilites), FFonctions(AFonctions) {
    IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
    IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
    IndexFonction = DeclarerIndex(false, {u"NumeroFonction"});
}

void TXiPersonnelHistorique::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCivilites) DeclarerReferencement(u"NumeroCivilite", FCivilites, true);
    if (FFonctions) DeclarerReferencement(u"NumeroFonction", FFonctions, true);
}

uint32_t TXiPersonnelHistorique::ChercherParNomEtPrenom(const String& ANom, const String& APrenom) {
    TypePersonnelHistorique cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return IndexNomPrenom->Chercher(cle);
}

TXiClasseHistorique::TXiClasseHistorique(TXiNiveau* ANiveaux) : FNiveaux(ANiveaux) {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiClasseHistorique::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
}

uint32_t TXiClasseHistorique::ChercherParNom(const String& ANom) {
    TypeClasseHistorique cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}

uint32_t TXiClasseHistorique::ChercherParNomAvecTolerance(const String& ANom, bool ATolerant) {
    if (!ATolerant) return ChercherParNom(ANom);
    // The base may hold the name with either apostrophe: each spelling positions a walk.
    for (const String& nom : FormesApostrophes(ANom)) {
        TypeClasseHistorique cle{};
        cle.Nom = CleAsciiHistorique(nom);
        TParcoursIndex<TypeClasseHistorique> parcours = IndexNom->ParcoursDepuisCle(cle);
        if (parcours.Suivant() && EgauxSansCasseNiAccentsHistorique(parcours.Article().Nom, ANom))
            return parcours.Numero();
    }
    return 0;
}
