#include "data/valuetypes/GenreEspace.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TTypeGenreEspace)

namespace {
TLX_RESOURCESTRING(Type_GenreEspace, RS_Espace, u"Espace")
TLX_RESOURCESTRING(Type_GenreEspace, RS_EspaceProfesseurs, u"Professeurs")
TLX_RESOURCESTRING(Type_GenreEspace, RS_EspaceParents, u"Parents")
TLX_RESOURCESTRING(Type_GenreEspace, RS_EspaceEleves, u"Élèves")
TLX_RESOURCESTRING(Type_GenreEspace, RS_EspaceEntreprise, u"Entreprise")
TLX_RESOURCESTRING(Type_GenreEspace, RS_EspaceAcademie, u"Académie")
TLX_RESOURCESTRING(Type_GenreEspace, RS_EspaceEtablissement, u"Etablissement")
} // namespace

bool TTypeGenreEspace::EstUnEspaceVS(TypeGenreEspace AGenreEspace) {
    return AGenreEspace == Espace_Academie;
}

TypeListeEspaces TTypeGenreEspace::GetListeEspaces(bool AAvecEspaceMobile, bool AAvecEspaceCommun) {
    TypeListeEspaces liste{Espace_Professeur, Espace_Parent,   Espace_Eleve,
                           Espace_Entreprise, Espace_Academie, Espace_Etablissement};
    if (AAvecEspaceMobile) liste += TypeListeEspaces{Mobile_Eleve, Mobile_Parent, Mobile_Professeur};
    if (AAvecEspaceCommun) liste.Include(Espace_Commun);
    return liste;
}

TypeGenreInternetPublic TTypeGenreEspace::GetPublicDEspace(TypeGenreEspace AGenreEspace) {
    switch (AGenreEspace) {
    case Espace_Professeur:
        return InternetPublic_Professeur;
    case Espace_Eleve:
        return InternetPublic_Eleve;
    case Espace_Entreprise:
        return InternetPublic_MaitreDeStage;
    case Espace_Academie:
        return InternetPublic_Inspecteur;
    case Espace_Etablissement:
        return InternetPublic_Personnel;
    default:
        return InternetPublic_Parent;
    }
}

TypeGenreEspace TTypeGenreEspace::EspaceToEspaceMobile(TypeGenreEspace AGenreEspace) {
    switch (AGenreEspace) {
    case Espace_Professeur:
        return Mobile_Professeur;
    case Espace_Parent:
        return Mobile_Parent;
    case Espace_Eleve:
        return Mobile_Eleve;
    default:
        return AGenreEspace;
    }
}

TypeGenreEspace TTypeGenreEspace::EspaceMobileToEspace(TypeGenreEspace AGenreEspace) {
    switch (AGenreEspace) {
    case Mobile_Professeur:
        return Espace_Professeur;
    case Mobile_Parent:
        return Espace_Parent;
    case Mobile_Eleve:
        return Espace_Eleve;
    default:
        return AGenreEspace;
    }
}

bool TTypeGenreEspace::EstUnEspaceMobile(TypeGenreEspace AGenreEspace) {
    return AGenreEspace == Mobile_Eleve || AGenreEspace == Mobile_Parent || AGenreEspace == Mobile_Professeur;
}

TypeGenreEspace TTypeGenreEspace::UtilisateurInternetToEspace(TypeUtilisateurInternet AGenreUtilisateurInternet) {
    switch (AGenreUtilisateurInternet) {
    case UtilisateurInternet_Professeur:
        return Espace_Professeur;
    case UtilisateurInternet_Responsable:
        return Espace_Parent;
    case UtilisateurInternet_Eleve:
        return Espace_Eleve;
    case UtilisateurInternet_MaitreDeStage:
        return Espace_Entreprise;
    case UtilisateurInternet_Inspecteur:
        return Espace_Academie;
    case UtilisateurInternet_Personnel:
        return Espace_Etablissement;
    default:
        return Espace_Commun;
    }
}

String TTypeGenreEspace::ToStr(TypeGenreEspace AGenreEspace) {
    return GetEnumName(AGenreEspace);
}

String TTypeGenreEspace::StrEspace(TypeGenreEspace AGenreEspace, bool AAvecLibelleEspace) {
    String public_;
    switch (AGenreEspace) {
    case Espace_Professeur:
        public_ = RS_EspaceProfesseurs;
        break;
    case Espace_Parent:
        public_ = RS_EspaceParents;
        break;
    case Espace_Eleve:
        public_ = RS_EspaceEleves;
        break;
    case Espace_Entreprise:
        public_ = RS_EspaceEntreprise;
        break;
    case Espace_Academie:
        public_ = RS_EspaceAcademie;
        break;
    case Espace_Etablissement:
        public_ = RS_EspaceEtablissement;
        break;
    default:
        return String();
    }
    return (AAvecLibelleEspace ? String(RS_Espace) : String()) + u" " + public_;
}
