#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"

#include "tables/pattern/NumerosReserves.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiRelationAssouplissementMatiereRessource_Base)
TLX_CLASS_IMPL(TXiRelationAssouplissementMatiereRessource)

TXiRelationAssouplissementMatiereRessource_Base::TXiRelationAssouplissementMatiereRessource_Base(TXiClasse* AClasses,
                                                                                                 TXiMatiere* AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
    IndexDiagnosticRessourceMatiere =
        DeclarerIndex(true, {u"Diagnostic", u"GenreRessource", u"NumeroRessource", u"NumeroMatiere"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiRelationAssouplissementMatiereRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    DeclarerReferencementParGenre<TypeGenreRessource>(u"NumeroRessource", u"GenreRessource", false);
}

TXiRelationAssouplissementMatiereRessource::TXiRelationAssouplissementMatiereRessource(TXiClasse* AClasses,
                                                                                       TXiMatiere* AMatieres)
    : TXiRelationAssouplissementMatiereRessource_Base(AClasses, AMatieres) {
    SuivreNumerosReserves(this, {&FNumeroRelationVide});
}

void TXiRelationAssouplissementMatiereRessource::Vider() {
    TXiRelationAssouplissementMatiereRessource_Base::Vider();
    FNumeroRelationVide = 0;
}

void TXiRelationAssouplissementMatiereRessource::SetNumeroRelationVide(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FNumeroRelationVide = ANumero;
}

uint32_t TXiRelationAssouplissementMatiereRessource::TrouverOuCreerRelationVide(bool ARechercheSeule) {
    uint32_t numero = RelationDOrigine(OCRAMR_Vide);
    if (numero == 0 && !ARechercheSeule) {
        TypeRelationAssouplissementMatiereRessource vide;
        RemplirArticleDefaut(vide);
        vide.OrigineCreation = OCRAMR_Vide;
        vide.Diagnostic = DiagAucun;
        vide.GenreRessource = Classe;
        vide.NumeroRessource = FClasses ? FClasses->NumeroClasseVide() : 0;
        vide.NumeroMatiere = FMatieres ? FMatieres->NumeroMatiereVide() : 0;
        numero = CreerArticle(vide);
    }
    SetNumeroRelationVide(numero);
    return numero;
}

uint32_t TXiRelationAssouplissementMatiereRessource::ChercherRelaxation(TypeDiagnostic ADiagnostic,
                                                                       TypeGenreRessource AGenre,
                                                                       uint32_t ARessource, uint32_t AMatiere) {
    TypeRelationAssouplissementMatiereRessource cle{};
    cle.Diagnostic = ADiagnostic;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    cle.NumeroMatiere = AMatiere;
    return IndexDiagnosticRessourceMatiere->Chercher(cle);
}

uint32_t TXiRelationAssouplissementMatiereRessource::RelationDOrigine(
    TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine) {
    return AOrigine == OCRAMR_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

bool TXiRelationAssouplissementMatiereRessource::EstRelationVide(
    const TypeRelationAssouplissementMatiereRessource& ARecord) const {
    return ARecord.Diagnostic == DiagAucun && ARecord.GenreRessource == Classe &&
           ARecord.NumeroRessource == (FClasses ? FClasses->NumeroClasseVide() : 0) &&
           ARecord.NumeroMatiere == (FMatieres ? FMatieres->NumeroMatiereVide() : 0);
}

std::vector<uint32_t> TXiRelationAssouplissementMatiereRessource::RelaxationsDeClasse(uint32_t AClasse) {
    TypeRelationAssouplissementMatiereRessource cle{};
    cle.GenreRessource = Classe;
    cle.NumeroRessource = AClasse;
    return IndexRessource->NumerosCorrespondants(cle, 2);
}
