#include "queries/visu/RequetesVisuRessource.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/visu/ArticleVisu.h"
#include "queries/visu/RequetesVisuIndividus.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesVisuClasse)
TLX_CLASS_IMPL(TRequetesVisuFamille)
TLX_CLASS_IMPL(TRequetesVisuHoraireSession)
TLX_CLASS_IMPL(TRequetesVisuRessource)
TLX_CLASS_IMPL(TRequetesVisuRessourceEx)

TLX_RESOURCESTRING(RequetesVisuRessource, RS_GenreProfesseur, u"Professeur")
TLX_RESOURCESTRING(RequetesVisuRessource, RS_GenreGroupe, u"Groupe")
TLX_RESOURCESTRING(RequetesVisuRessource, RS_GenreClasse, u"Classe")
TLX_RESOURCESTRING(RequetesVisuRessource, RS_GenrePartie, u"Partie")
TLX_RESOURCESTRING(RequetesVisuRessource, RS_GenreSalle, u"Salle")

using visu_detail::ChampVisu;
using visu_detail::LireArticleVisu;

namespace {

template <class T>
bool ExtraitVisu(const TXiClientServeur<T>* ATable, uint32_t ANumero) {
    T article{};
    return LireArticleVisu(ATable, ANumero, article) && article.EstExtrait;
}

} // namespace

String JoindreNomsClasses(const TXiClasse* AClasses, std::span<const uint32_t> ANumeros,
                          StringView ASeparateur) {
    String texte;
    for (size_t i = 0; i < ANumeros.size(); ++i) {
        if (i > 0) texte += ASeparateur;
        texte += ChampVisu(AClasses, ANumeros[i], &TypeClasse::Nom);
    }
    return texte;
}

String TRequetesVisuRessource::LibelleGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur:
        return RS_GenreProfesseur;
    case Groupe:
        return RS_GenreGroupe;
    case Classe:
        return RS_GenreClasse;
    case PartieDivision:
        return RS_GenrePartie;
    case Salle:
        return RS_GenreSalle;
    }
    return u"???";
}

String TRequetesVisuRessource::NomClasse(uint32_t ANumero) const {
    return ChampVisu(FClasses, ANumero, &TypeClasse::Nom);
}

String TRequetesVisuRessource::NomNiveauClasse(uint32_t ANumero) const {
    TypeClasse classe{};
    if (!LireArticleVisu(FClasses, ANumero, classe)) return String();
    return ChampVisu(FNiveaux, classe.NumeroNiveau, &TypeNiveau::Libelle);
}

String TRequetesVisuRessource::NomClasseEleve(uint32_t ANumero) const {
    if (ANumero == 0) return String();
    return NomClasse(FEleves->DerniereClasseDeLEleveSurLAnnee(ANumero));
}

String TRequetesVisuRessource::NomsClasses(std::span<const uint32_t> ANumeros, StringView ASeparateur) const {
    return JoindreNomsClasses(FClasses, ANumeros, ASeparateur);
}

String TRequetesVisuRessource::NomsClassesTriees(std::span<const uint32_t> ANumeros,
                                                 StringView ASeparateur) const {
    std::vector<uint32_t> triees;
    TParcoursIndex<TypeClasse> parcours;
    parcours.Debut(FClasses->IndexNom);
    while (parcours.Suivant())
        if (std::find(ANumeros.begin(), ANumeros.end(), parcours.Numero()) != ANumeros.end())
            triees.push_back(parcours.Numero());
    return JoindreNomsClasses(FClasses, triees, ASeparateur);
}

String TRequetesVisuRessource::NomGroupe(uint32_t ANumero, bool AVarenta) const {
    return ChampVisu(FGroupes, ANumero, AVarenta ? &TypeGroupe::NomVarenta : &TypeGroupe::NomTlx);
}

String TRequetesVisuRessource::NomSalle(uint32_t ANumero) const {
    TypeSalle salle{};
    if (!LireArticleVisu(FSalles, ANumero, salle)) FSalles->RemplirArticleDefaut(salle);
    return salle.Nom;
}

String TRequetesVisuRessource::LibellePartition(uint32_t ANumero, uint8_t AForme) const {
    TypePartition partition{};
    if (!LireArticleVisu(FPartitions, ANumero, partition)) return String();
    switch (AForme) {
    case 0:
        return partition.Nom;
    case 1:
        return u"<" + NomClasse(partition.NumeroClasse) + u"> " + partition.Nom;
    }
    return String();
}

String TRequetesVisuRessource::LibellePartieDeClasse(uint32_t ANumero, uint8_t AForme, bool AIndenter) const {
    TypePartieDeClasse partie{};
    if (!LireArticleVisu(FParties, ANumero, partie)) return String();
    const String& n = partie.Nom;
    String texte;
    switch (AForme) {
    case 0:
        texte = n;
        break;
    case 1:
        texte = u"<" + LibellePartition(partie.NumeroPartition, 0) + u"> " + n;
        break;
    case 2:
        texte = u"<" + NomClasse(partie.NumeroClasse) + u"> " + n;
        break;
    case 3:
        texte = u"<" + NomClasse(partie.NumeroClasse) + u"> <" + LibellePartition(partie.NumeroPartition, 0) +
                u"> " + n;
        break;
    case 4:
        texte = u"<" + NomClasse(partie.NumeroClasse) + u">";
        break;
    default:
        return String();
    }
    return AIndenter ? u"      " + texte : texte;
}

String TRequetesVisuRessource::LibelleRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                bool AGroupeVarenta, uint8_t AFormePartie,
                                                TypeModeNomEtPrenom AModeProfesseur) const {
    switch (AGenre) {
    case Professeur:
        return FProfesseurs->LibelleProfesseur(ANumero, AModeProfesseur);
    case Groupe:
        return NomGroupe(ANumero, AGroupeVarenta);
    case Classe:
        return NomClasse(ANumero);
    case PartieDivision:
        return LibellePartieDeClasse(ANumero, AFormePartie, false);
    case Salle:
        return NomSalle(ANumero);
    }
    return String();
}

bool TRequetesVisuRessourceEx::SalleEstExtraite(uint32_t ANumero) const {
    TypeSalle salle{};
    if (!LireArticleVisu(FRecus.Salles, ANumero, salle)) return false;
    TypeSalle groupe{};
    if (LireArticleVisu(FRecus.Salles, FRecus.RelationsSalles->GroupeDeLaSalle(ANumero), groupe))
        return groupe.EstExtraite;
    return salle.EstExtraite;
}

bool TRequetesVisuRessourceEx::EstExtraite(TypeGenreRessourceEx AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case ProfesseurEx:
        return ExtraitVisu(FRecus.Professeurs, ANumero);
    case GroupeEx:
        return ExtraitVisu(FRecus.Groupes, ANumero);
    case ClasseEx:
        return ExtraitVisu(FRecus.Classes, ANumero);
    case PartieEx: {
        TypePartieDeClasse partie{};
        return LireArticleVisu(FRecus.Parties, ANumero, partie) &&
               ExtraitVisu(FRecus.Classes, partie.NumeroClasse);
    }
    case SalleEx:
        return SalleEstExtraite(ANumero);
    case EleveEx:
        return ExtraitVisu(FRecus.Eleves, ANumero);
    case ResponsableEx:
        return ExtraitVisu(FRecus.Responsables, ANumero);
    case PersonnelEx:
        return ExtraitVisu(FRecus.Personnels, ANumero);
    case InvalideEx:
        break;
    }
    return true;
}

String TRequetesVisuClasse::NomClasse(uint32_t ANumero) const {
    return ChampVisu(FClasses, ANumero, &TypeClasse::Nom);
}

String TRequetesVisuClasse::NomClasse(const TypeClasse& AClasse) const {
    return AClasse.Nom;
}

String TRequetesVisuFamille::NomFamille(uint32_t ANumero) const {
    return ChampVisu(FFamilles, ANumero, &TypeFamille::Nom);
}

String TRequetesVisuFamille::NomSousFamille(uint32_t ANumero) const {
    return ChampVisu(FSousFamilles, ANumero, &TypeSousFamille::Nom);
}

void TRequetesVisuFamille::ListerFamillesDuGenre(TypeGenreFamille AGenre,
                                                 std::vector<std::pair<String, uint32_t>>& AListe) const {
    if (AGenre > FAM_Cours) return;
    TParcoursIndex<TypeFamille> parcours;
    parcours.Debut(FFamilles->IndexNom);
    while (parcours.Suivant())
        if (parcours.Article().GenresFamille.Contains(AGenre))
            AListe.emplace_back(parcours.Article().Nom, parcours.Numero());
}

TypeGenreFamille TRequetesVisuFamille::GenreFamilleDeRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur:
        return FAM_Professeur;
    case Groupe:
        return FAM_Groupe;
    case Classe:
    case PartieDivision:
        return FAM_Classe;
    case Salle:
        return FAM_Salle;
    }
    return FAM_Aucun;
}

String TRequetesVisuHoraireSession::HeureSession(uint32_t ANumero) const {
    TypeHoraireSession horaire{};
    if (!LireArticleVisu(FHoraires, ANumero, horaire) || horaire.Horaire == 0) return String();
    return FormatDateTime(u"hh:nn", horaire.Horaire);
}
