#include "queries/visu/RequetesVisuIndividus.h"

#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/visu/ArticleVisu.h"
#include "queries/visu/RequetesVisuPersonnes.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"

TLX_CLASS_IMPL(TRequetesVisuInspecteurPedagogique)
TLX_CLASS_IMPL(TRequetesVisuPersonnel)
TLX_CLASS_IMPL(TRequetesVisuProfesseur)
TLX_CLASS_IMPL(TRequetesVisuResponsable)

using visu_detail::ChampVisu;
using visu_detail::LireArticleVisu;

String TIndividuMessageVisu::LibelleIndividu(uint32_t ANumero, TypeModeNomEtPrenom AMode) const {
    TypeIndividuVisu individu;
    if (!LireIndividu(ANumero, individu)) return String();
    TypeNomEtPrenoms noms;
    noms.Nom = individu.Nom;
    noms.Prenom = individu.Prenom;
    noms.Prenom2 = individu.Prenom2;
    noms.Prenom3 = individu.Prenom3;
    noms.Civilite = FCivilites->NomCivilite(individu.NumeroCivilite);
    return FormerNomEtPrenom(noms, FamilleNom(), AMode);
}

uint32_t TIndividuMessageVisu::CoordonneesIndividu(uint32_t ANumero) const {
    TypeIndividuVisu individu;
    return LireIndividu(ANumero, individu) ? individu.NumeroCoordonnees : 0;
}

String TIndividuMessageVisu::CiviliteIndividuNumero(uint32_t ANumero) {
    TypeIndividuVisu individu;
    return LireIndividu(ANumero, individu) ? FCivilites->NomCivilite(individu.NumeroCivilite) : String();
}

String TIndividuMessageVisu::NomEtPrenomIndividuNumero(uint32_t ANumero,
                                                       TypeModeNomEtPrenom AModeNomEtPrenom) {
    return LibelleIndividu(ANumero, AModeNomEtPrenom);
}

// A person without a contact record reads the blank record, whose lines are empty.
String TIndividuMessageVisu::ChampAdresse(uint32_t ANumero, String TypeInfosAdresse::*AChamp) const {
    TypeInfosAdresse infos;
    FCoordonnees->InfosAdresse(CoordonneesIndividu(ANumero), infos);
    return infos.*AChamp;
}

String TIndividuMessageVisu::Adresse1IndividuNumero(uint32_t ANumero) {
    return ChampAdresse(ANumero, &TypeInfosAdresse::Adresse1);
}

String TIndividuMessageVisu::Adresse2IndividuNumero(uint32_t ANumero) {
    return ChampAdresse(ANumero, &TypeInfosAdresse::Adresse2);
}

String TIndividuMessageVisu::Adresse3IndividuNumero(uint32_t ANumero) {
    return ChampAdresse(ANumero, &TypeInfosAdresse::Adresse3);
}

String TIndividuMessageVisu::Adresse4IndividuNumero(uint32_t ANumero) {
    return ChampAdresse(ANumero, &TypeInfosAdresse::Adresse4);
}

String TIndividuMessageVisu::CodePostalIndividuNumero(uint32_t ANumero) {
    return ChampAdresse(ANumero, &TypeInfosAdresse::CodePostal);
}

String TIndividuMessageVisu::VilleIndividuNumero(uint32_t ANumero) {
    return FCoordonnees->NomVilleAdresse(CoordonneesIndividu(ANumero));
}

String TIndividuMessageVisu::DepartementIndividuNumero(uint32_t ANumero) {
    return FCoordonnees->CodeDepartementAdresse(CoordonneesIndividu(ANumero));
}

String TIndividuMessageVisu::PaysIndividuNumero(uint32_t ANumero) {
    return FCoordonnees->NomPaysAdresse(CoordonneesIndividu(ANumero));
}

bool TRequetesVisuInspecteurPedagogique::LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const {
    TypeInspecteurPedagogique i{};
    if (!LireArticleVisu(FInspecteurs, ANumero, i)) return false;
    AIndividu = {i.Nom, i.Prenom, i.NumeroCivilite, i.NumeroCoordonnees};
    return true;
}

bool TRequetesVisuPersonnel::LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const {
    TypePersonnel p{};
    if (!LireArticleVisu(FPersonnels, ANumero, p)) return false;
    AIndividu = {p.Nom, p.Prenom, p.NumeroCivilite, p.NumeroCoordonnees};
    return true;
}

bool TRequetesVisuProfesseur::LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const {
    TypeProfesseur p{};
    if (!LireArticleVisu(FProfesseurs, ANumero, p)) return false;
    AIndividu = {p.Nom, p.Prenom, p.NumeroCivilite, p.NumeroCoordonnees};
    return true;
}

String TRequetesVisuProfesseur::AbreviationProfesseur(uint32_t ANumero) const {
    return ChampVisu(FProfesseurs, ANumero, &TypeProfesseur::AbreviationNom);
}

String TRequetesVisuProfesseur::LibelleGrade(const TypeProfesseur& AProfesseur) const {
    return ChampVisu(FGrades, AProfesseur.NumeroGrade, &TypeGrade::Libelle);
}

String TRequetesVisuProfesseur::LibelleModaliteService(const TypeProfesseur& AProfesseur) const {
    return ChampVisu(FModalitesService, AProfesseur.NumeroModaliteService, &TypeModaliteService::Libelle);
}

String TRequetesVisuProfesseur::LibelleModaliteAffectation(const TypeProfesseur& AProfesseur) const {
    return ChampVisu(FModalitesAffectation, AProfesseur.NumeroModaliteAffectation,
                     &TypeModaliteAffectation::Libelle);
}

String TRequetesVisuProfesseur::LibelleStatut(uint32_t ANumeroStatut) const {
    return ChampVisu(FStatuts, ANumeroStatut, &TypeStatut::Libelle);
}

String TRequetesVisuProfesseur::LibelleDisciplineRecrutement(const TypeProfesseur& AProfesseur) const {
    TypeDiscipline d{};
    if (!LireArticleVisu(FDisciplines, AProfesseur.NumeroDisciplineRecrut, d)) return String();
    return d.Nom + u"   " + d.Libelle;
}

String TRequetesVisuProfesseur::NomDiscipline(const TypeProfesseur& AProfesseur) const {
    return ChampVisu(FDisciplines, AProfesseur.NumeroDiscipline, &TypeDiscipline::Nom);
}

String TRequetesVisuProfesseur::NomDiscipline(uint32_t ANumero) const {
    TypeProfesseur p{};
    return LireArticleVisu(FProfesseurs, ANumero, p) ? NomDiscipline(p) : String();
}

bool TRequetesVisuResponsable::LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const {
    TypeResponsable r{};
    if (!LireArticleVisu(FResponsables, ANumero, r)) return false;
    AIndividu = {r.Nom, r.Prenoms, r.NumeroCivilite, r.NumeroCoordonnees};
    return true;
}
