#include "tables/timetable/TableBrv_Classe.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Notation.h"
#include "foundation/text/Comparaisons.h"
#include "foundation/text/Encodages.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Filiere.h"

TLX_CLASS_IMPL(TXiClasse_Base)
TLX_CLASS_IMPL(TXiClasse)

TXiClasse_Base::TXiClasse_Base(const TypeTablesClasse& ATables) : FTables(ATables) {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexVisibleExtraitNom = DeclarerIndex(false, {u"!Visible", u"!EstExtrait", u"Nom"});
    IndexProfPrincipal = DeclarerIndex(false, {u"NumeroProfPrincipal"});
    IndexProfPrincipal2 = DeclarerIndex(false, {u"NumeroProfPrincipal2"});
    IndexDivisionGEP = DeclarerIndex(false, {u"NumeroDivisionGEP"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexCalendrier = DeclarerIndex(false, {u"NumeroCalendrierPreferentiel"});
    IndexContraintes = DeclarerIndex(false, {u"NumeroContraintes"});
    IndexEtablissementBase = DeclarerIndex(false, {u"NumeroEtablissementBase"});
    IndexExamenScolaire = DeclarerIndex(false, {u"NumeroExamenScolaire"});
    IndexFiliere = DeclarerIndex(false, {u"NumeroFiliere"});
    IndexMaquetteReleve = DeclarerIndex(false, {u"NumeroMaquetteReleve"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    const struct {
        const char16_t* Champ;
        TXiClientServeur_* Table;
        bool NullAutorise;
    } references[] = {
        {u"NumeroCalendrierPreferentiel", FTables.Calendriers, true},
        {u"NumeroContraintes", FTables.Contraintes, false},
        {u"NumeroDivisionGEP", FTables.DivisionsGEP, true},
        {u"NumeroEtablissementBase", FTables.EtablissementsBase, false},
        {u"NumeroExamenScolaire", FTables.Examens, true},
        {u"NumeroFiliere", FTables.Filieres, true},
        {u"NumeroMaquetteReleve", FTables.MaquettesReleve, false},
        {u"NumeroNiveau", FTables.Niveaux, true},
        {u"NumeroProfPrincipal", FTables.Professeurs, true},
        {u"NumeroProfPrincipal2", FTables.Professeurs, true},
    };
    for (const auto& r : references)
        if (r.Table) DeclarerReferencement(r.Champ, r.Table, r.NullAutorise);
}

void TXiClasse_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (!FTables.Professeurs || FTables.Professeurs->NumeroProfesseurReserve() == 0) return;
    DeclarerValeurInterdite(u"NumeroProfPrincipal", FTables.Professeurs->NumeroProfesseurReserve());
    DeclarerValeurInterdite(u"NumeroProfPrincipal2", FTables.Professeurs->NumeroProfesseurReserve());
}

void TXiClasse::RemplirArticleDefaut(TypeClasse& ARecord) {
    TXiClasse_Base::RemplirArticleDefaut(ARecord);
    ARecord.Visible = true;
    ARecord.PublierBrevet = true;
    ARecord.PublierCompetence = true;
    ARecord.Couleur = CouleurParDefaut;
    if (FTables.Notation) ARecord.GenreNotation = FTables.Notation->Valeurs().NotationParDefaut;
    if (FTables.EtablissementsBase)
        ARecord.NumeroEtablissementBase = FTables.EtablissementsBase->NumeroEtablissementPrincipal();
    if (FTables.MaquettesReleve)
        ARecord.NumeroMaquetteReleve = FTables.MaquettesReleve->NumeroMaquetteStandard();
}

void TXiClasse::Vider() {
    TXiClasse_Base::Vider();
    FNumeroClasseVide = 0;
}

uint32_t TXiClasse::TrouverOuCreerClasseVide(bool ARechercheSeule) {
    TypeClasse modele;
    RemplirArticleDefaut(modele);
    if (!ARechercheSeule && FTables.Contraintes && ChercherParOrigine(IndexOrigine, OCCL_Vide) == 0 &&
        ChercherParNom(String()) == 0) {
        TypeContraintesClasse contraintes;
        FTables.Contraintes->InitialiserArticle(&contraintes);
        modele.NumeroContraintes = FTables.Contraintes->CreerArticle(contraintes);
    }
    FNumeroClasseVide =
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexNom, modele, OCCL_Vide, ARechercheSeule);
    return FNumeroClasseVide;
}

uint32_t TXiClasse::ChercherParNom(const String& ANom) {
    TypeClasse cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}

uint32_t TXiClasse::ChercherParNomSansCasseNiAccents(const String& ANom, bool AApproche) {
    if (!AApproche) return ChercherParNom(ANom);
    TypeClasse cle{};
    cle.Nom = FiltrerParEncodage(ANom, *EncodageDePage(0));
    TParcoursIndex<TypeClasse> parcours = IndexNom->ParcoursDepuisCle(cle);
    if (!parcours.Suivant()) return 0;
    return ComparerSansCasseNiAccents(parcours.Article().Nom, ANom) == 0 ? parcours.Numero() : 0;
}

uint32_t TXiClasse::ChercherParNomDivisionGEP(const String& ANom) const {
    for (TParcoursIndex<TypeClasse> p = GetEnumerator(); p.Suivant();)
        if (p.Article().NomDivisionGEP == ANom) return p.Numero();
    return 0;
}

TypeEnsembleCardinal TXiClasse::ClassesDuProfPrincipal(uint32_t AProfesseur) const {
    TypeEnsembleCardinal classes;
    for (TParcoursIndex<TypeClasse> p = GetEnumerator(); p.Suivant();)
        if (p.Article().NumeroProfPrincipal == AProfesseur || p.Article().NumeroProfPrincipal2 == AProfesseur)
            classes.Add(p.Numero());
    return classes;
}

bool TXiClasse::EstProfPrincipalDeLaClasse(uint32_t AClasse, uint32_t AProfesseur, int32_t ARang) const {
    TArticle<TypeClasse>* article;
    if (!TryGetArticle(AClasse, article) || !FTables.Professeurs || !FTables.Professeurs->Existe(AProfesseur))
        return false;
    const bool premier = article->Contenu().NumeroProfPrincipal == AProfesseur;
    const bool second = article->Contenu().NumeroProfPrincipal2 == AProfesseur;
    switch (ARang) {
    case 0:
        return premier || second;
    case 1:
        return premier;
    case 2:
        return second;
    default:
        return false;
    }
}

TypeGenreNotation TXiClasse::GetGenreNotation(uint32_t AClasse) const {
    return GetArticle(AClasse, 2)->Contenu().GenreNotation;
}

uint32_t TXiClasse::GetNumeroEtablissement(uint32_t AClasse) const {
    TArticle<TypeClasse>* classe;
    TArticle<TypeEtablissementBase>* etablissement;
    if (!TryGetArticle(AClasse, classe) || !FTables.EtablissementsBase ||
        !FTables.EtablissementsBase->TryGetArticle(classe->Contenu().NumeroEtablissementBase, etablissement))
        return 0;
    return etablissement->Contenu().NumeroEtablissement;
}

TColor TXiClasse::GetCouleur(uint32_t AClasse) const {
    TArticle<TypeClasse>* article;
    return TryGetArticle(AClasse, article) ? article->Contenu().Couleur : CouleurParDefaut;
}

TColor TXiClasse::CouleurCommune(const std::vector<uint32_t>& AClasses) const {
    if (AClasses.empty()) return CouleurParDefaut;
    const TColor couleur = GetCouleur(AClasses.front());
    for (uint32_t classe : AClasses)
        if (GetCouleur(classe) != couleur) return CouleurParDefaut;
    return couleur;
}

bool TXiClasse::EstClasseDeTroisieme(uint32_t AClasse) const {
    TArticle<TypeClasse>* article;
    return TryGetArticle(AClasse, article) && FTables.Niveaux && article->Contenu().NumeroNiveau != 0 &&
           article->Contenu().NumeroNiveau == FTables.Niveaux->Niveau3EME();
}

TDateTime TXiClasse::DateDebutDernierePeriodeNotation(const TypeClasse& AClasse) const {
    if (!FTables.Annee) return TDateTime(0);
    switch (AClasse.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        return TDateTime(double(FTables.Annee->GetDateFinPeriodeNotation(SecondTrimestre)) + 1);
    case TypeGenreNotation::Semestrielle:
        return TDateTime(double(FTables.Annee->GetDateFinPeriodeNotation(PremierSemestre)) + 1);
    case TypeGenreNotation::Annuelle:
        return FTables.Annee->PremiereDate();
    default:
        return TDateTime(0);
    }
}

std::vector<uint32_t> TXiClasse::NumerosClassesVisibles() {
    TypeEnsembleCardinal visibles;
    for (uint32_t classe : NumerosParChamp(IndexVisibleExtraitNom, &TypeClasse::Visible, true))
        visibles.Add(classe);
    visibles.Remove(FNumeroClasseVide);
    std::vector<uint32_t> numeros;
    for (TParcoursIndex<TypeClasse> p = IndexNom->GetEnumerator(); p.Suivant();)
        if (visibles.Contains(p.Numero())) numeros.push_back(p.Numero());
    return numeros;
}

bool TXiClasse::ModifierEstExtrait(uint32_t AClasse, bool AValeur) {
    TypeClasse classe;
    if (AClasse == FNumeroClasseVide || !TryLireArticle(AClasse, classe) || classe.EstExtrait == AValeur)
        return false;
    classe.EstExtrait = AValeur;
    return ModifierArticleSansControle(AClasse, classe);
}

bool TXiClasse::ModifierEstExtraitDeToutes(bool AValeur) {
    bool modifie = false;
    for (bool visible : {true, false}) {
        TypeClasse cle{};
        cle.Visible = visible;
        cle.EstExtrait = !AValeur;
        for (uint32_t numero : IndexVisibleExtraitNom->NumerosCorrespondants(cle, 2)) {
            TypeClasse classe;
            if (numero == FNumeroClasseVide || !TryLireArticle(numero, classe)) continue;
            classe.EstExtrait = AValeur;
            modifie = ModifierArticleSansControle(numero, classe) || modifie;
        }
    }
    return modifie;
}
