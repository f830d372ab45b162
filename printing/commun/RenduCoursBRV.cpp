#include "printing/commun/RenduCoursBRV.h"

#include "foundation/properties/Proprietes.h"
#include "foundation/rtl/Format.h"

#include <algorithm>

int32_t TOrdresNodeTreeControl::GetOrdre(int32_t AValeur) const {
    const auto it = std::find(FElements.begin(), FElements.end(), AValeur);
    return it == FElements.end() ? -1 : int32_t(it - FElements.begin());
}

bool TOrdresNodeTreeControl::Inserer(int32_t AValeurDeplacee, int32_t AValeurCible, bool AAvantCible) {
    const int32_t depart = GetOrdre(AValeurDeplacee);
    if (depart < 0 || GetOrdre(AValeurCible) < 0 || AValeurDeplacee == AValeurCible) return false;
    FElements.erase(FElements.begin() + depart);
    const int32_t cible = GetOrdre(AValeurCible);
    FElements.insert(FElements.begin() + cible + (AAvantCible ? 0 : 1), AValeurDeplacee);
    return true;
}

void TOrdresNodeTreeControlBRV::LireProps(const TProprietes& AProprietes, const String& APathProp) {
    if (!AProprietes.ProprieteExiste(APathProp)) return;
    const TProprietes* sous = AProprietes.Get<TProprietes*>(APathProp, nullptr);
    if (!sous || sous->NbProprietes() != NombreElements()) return;
    TOrdresNodeTreeControl nouvel(NombreElements());
    for (int32_t i = 0; i < NombreElements(); ++i) {
        const String cle = Format(u"%s.Elt_%d", APathProp, i);
        if (!AProprietes.ProprieteExiste(cle)) return;
        nouvel.SetElement(i, AProprietes.Get<int32_t>(cle, 0));
    }
    Copie(nouvel);
}

void TOrdresNodeTreeControlBRV::EcrireProps(TProprietes& AProprietes, const String& ANomProp) const {
    if (NombreElements() == 0) return;
    AProprietes.Ajouter(ANomProp, static_cast<TProprietes*>(nullptr));
    for (int32_t i = 0; i < NombreElements(); ++i) AProprietes.Ajouter(Format(u"%s.Elt_%d", ANomProp, i), GetElement(i));
}

TRenduCoursBRV::TRenduCoursBRV() {
    Matiere = {true, {fsBold}};
    Professeur = {true, {}};
    ClasseGroupePartie = {true, {}};
    Salle = {true, {fsItalic}};
    Groupe = {false, {fsItalic}};
    Site = {false, {fsItalic}};
    President = {false, {fsBold}};
    Personnel = {false, {fsItalic}};
    Eleve = {false, {fsItalic}};
    Responsable = {false, {fsItalic}};
    for (int32_t i = 0; i < cNombreContenusCours; ++i) OrdreContenu.SetElement(i, i);
}

void TRenduCoursBRV::Effacer() {
    for (TypeRenduInfoCours* i : {&Matiere, &Salle, &Groupe, &Site, &Professeur, &ClasseGroupePartie, &Alternance,
                                  &Ponderation, &LibelleCours, &Effectif, &Memo, &AutresClassesGroupes,
                                  &DateClotureNotation, &President, &Eleve, &Responsable, &Personnel, &Desiderata})
        i->Activer(false);
    AvecClasseEleve = AvecSiteTous = AvecSiteSalle = false;
    RenduMatiere = {impAffLibelle};
    RenduProf = {impAffProfNom};
    RenduClasseGroupePartie = {};
    RenduPresident = RenduEleve = RenduResponsable = RenduPersonnel = {};
}

namespace {

void LireBooleen(const TProprietes& p, StringView APath, bool& AValeur) {
    if (p.ProprieteExiste(APath)) AValeur = p.Get<bool>(APath, AValeur);
}
void LireActif(const TProprietes& p, StringView APath, TypeRenduInfoCours& AInfo) { LireBooleen(p, APath, AInfo.Actif); }
template <class S>
void LireSet(const TProprietes& p, StringView APath, S& ASet) {
    if (p.ProprieteExiste(APath)) p.GetSet(APath, &ASet, 1);
}
template <class S>
void EcrireSet(TProprietes& p, StringView APath, const S& ASet) {
    p.AjouterSet(APath, &ASet, 1);
}

} // namespace

void TRenduCoursBRV::LireProps(const TProprietes& p) {
    LireActif(p, u"Matiere.Actif", Matiere);
    LireSet(p, u"Matiere.Rendu", RenduMatiere);
    LireActif(p, u"Professeur.Actif", Professeur);
    LireSet(p, u"Professeur.Rendu", RenduProf);
    LireActif(p, u"ClasseGroupePartie.Actif", ClasseGroupePartie);
    LireSet(p, u"ClasseGroupePartie.Rendu", RenduClasseGroupePartie);
    LireBooleen(p, u"ClasseEleve", AvecClasseEleve);
    LireActif(p, u"Salle.Actif", Salle);
    LireActif(p, u"AutresClassesGroupes", AutresClassesGroupes);
    LireActif(p, u"Site.Actif", Site);
    LireBooleen(p, u"Site.Tous", AvecSiteTous);
    LireActif(p, u"Alternance", Alternance);
    LireActif(p, u"Ponderation", Ponderation);
    LireActif(p, u"LibelleCours", LibelleCours);
    LireActif(p, u"Effectif", Effectif);
    LireActif(p, u"Memo", Memo);
    LireActif(p, u"DateClotureNotation", DateClotureNotation);
    LireActif(p, u"Desiderata", Desiderata);
    LireActif(p, u"President.Actif", President);
    LireSet(p, u"President.Rendu", RenduPresident);
    LireActif(p, u"Eleve.Actif", Eleve);
    LireSet(p, u"Eleve.Rendu", RenduEleve);
    LireActif(p, u"Responsable.Actif", Responsable);
    LireSet(p, u"Responsable.Rendu", RenduResponsable);
    LireActif(p, u"Personnel.Actif", Personnel);
    LireSet(p, u"Personnel.Rendu", RenduPersonnel);
    OrdreContenu.LireProps(p, u"OrdreContenu");
}

void TRenduCoursBRV::EcrireProps(TProprietes& p) const {
    p.Ajouter(u"Matiere", static_cast<TProprietes*>(nullptr));
    p.Ajouter(u"Matiere.Actif", Matiere.Actif);
    EcrireSet(p, u"Matiere.Rendu", RenduMatiere);
    p.Ajouter(u"Professeur", static_cast<TProprietes*>(nullptr));
    p.Ajouter(u"Professeur.Actif", Professeur.Actif);
    EcrireSet(p, u"Professeur.Rendu", RenduProf);
    p.Ajouter(u"ClasseGroupePartie", static_cast<TProprietes*>(nullptr));
    p.Ajouter(u"ClasseGroupePartie.Actif", ClasseGroupePartie.Actif);
    EcrireSet(p, u"ClasseGroupePartie.Rendu", RenduClasseGroupePartie);
    p.Ajouter(u"ClasseEleve", AvecClasseEleve);
    p.Ajouter(u"Salle.Actif", Salle.Actif);
    p.Ajouter(u"AutresClassesGroupes", AutresClassesGroupes.Actif);
    p.Ajouter(u"Site.Actif", Site.Actif);
    p.Ajouter(u"Site.Tous", AvecSiteTous);
    p.Ajouter(u"Alternance", Alternance.Actif);
    p.Ajouter(u"Ponderation", Ponderation.Actif);
    p.Ajouter(u"LibelleCours", LibelleCours.Actif);
    p.Ajouter(u"Effectif", Effectif.Actif);
    p.Ajouter(u"Memo", Memo.Actif);
    p.Ajouter(u"DateClotureNotation", DateClotureNotation.Actif);
    p.Ajouter(u"Desiderata", Desiderata.Actif);
    p.Ajouter(u"President.Actif", President.Actif);
    EcrireSet(p, u"President.Rendu", RenduPresident);
    p.Ajouter(u"Eleve.Actif", Eleve.Actif);
    EcrireSet(p, u"Eleve.Rendu", RenduEleve);
    p.Ajouter(u"Responsable.Actif", Responsable.Actif);
    EcrireSet(p, u"Responsable.Rendu", RenduResponsable);
    p.Ajouter(u"Personnel.Actif", Personnel.Actif);
    EcrireSet(p, u"Personnel.Rendu", RenduPersonnel);
    OrdreContenu.EcrireProps(p, u"OrdreContenu");
}

void TRenduCoursBRV::Assign(const TRenduCoursBRV& s) {
    Matiere = s.Matiere;
    Professeur = s.Professeur;
    ClasseGroupePartie = s.ClasseGroupePartie;
    AvecClasseEleve = s.AvecClasseEleve;
    Salle = s.Salle;
    AvecSiteSalle = s.AvecSiteSalle;
    Groupe = s.Groupe;
    AutresClassesGroupes = s.AutresClassesGroupes;
    Site = s.Site;
    AvecSiteTous = s.AvecSiteTous;
    Alternance = s.Alternance;
    Ponderation = s.Ponderation;
    LibelleCours = s.LibelleCours;
    Effectif = s.Effectif;
    Memo = s.Memo;
    RenduMatiere = s.RenduMatiere;
    RenduProf = s.RenduProf;
    RenduClasseGroupePartie = s.RenduClasseGroupePartie;
    OrdreContenu.Copie(s.OrdreContenu);
    DateClotureNotation = s.DateClotureNotation;
    President = s.President;
    Personnel = s.Personnel;
    RenduPresident = s.RenduPresident;
    RenduPersonnel = s.RenduPersonnel;
    Eleve = s.Eleve;
    Responsable = s.Responsable;
    RenduEleve = s.RenduEleve;
    RenduResponsable = s.RenduResponsable;
    Desiderata = s.Desiderata;
}
