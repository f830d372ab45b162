#pragma once
// Zip archives of a base, as the administrator makes and restores them: a base file packed
// with its companion files, and an archive unpacked into a new base.
//
//   packing   the base file, the files of its folder named like it (but the extensions of
//             the companion files that are the server's own: ".sem", ".bak", ".tmp"...), the
//             files of "<base>/UTILISATEURS", named against the base's folder:
//                 Lycee.tlx   Lycee.imp   Lycee/UTILISATEURS/01_0000002A_03.util
//   unpacking into the destination base's folder, through the bounded reader (nothing outside
//             that folder, files created new and private): the first ".tlx" entry names the
//             archived base, and every folder or file of that name takes the destination's:
//                 Copie.tlx   Copie.imp   Copie/UTILISATEURS/01_0000002A_03.util
//             (without a ".tlx" entry every file takes the destination's name with its own
//             extension). Every file is checked before the first is written; a failure removes
//             what was written.
//
// ArchiverOuRecupererBase chooses the names through the file dialogs (which a window layer
// supplies; without one nothing is chosen) and tells the user through simple messages.

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/Object.h"

#include <vector>

class TLecteurZipBorne;
class TNetBase;
struct IProgression;

namespace utilitaire_zip_messages {
inline constexpr const char16_t* SDecompactageEnCours = u"Décompactage de la base en cours ...";
inline constexpr const char16_t* SCompactageEnCours = u"Compactage de la base en cours ...";
inline constexpr const char16_t* SArchiveInvalide = u"Fichier archive invalide";
inline constexpr const char16_t* SNonDecompactable =
    u"Au moins un fichier de l'archive ne peut être décompacté dans le répertoire %s";
inline constexpr const char16_t* STitreNonDecompactable = u"Impossible de décompacter !";
inline constexpr const char16_t* SCompactageInterrompu =
    u"Le compactage a été interrompu. Vérifier que la base n'est pas en cours d'utilisation.";
inline constexpr const char16_t* SFichierIndisponible =
    u"Le fichier %s est en cours d'utilisation ou n'existe pas. Le compactage ne peut pas être réalisé.";
inline constexpr const char16_t* SEnregistrerAvantArchivage =
    u"Voulez-vous enregistrer les dernières modifications apportées à votre base avant de l'archiver ?";
inline constexpr const char16_t* SFiltreArchives = u"Fichiers archives (*.ZIP)|*.ZIP";
inline constexpr const char16_t* SFiltreBases = u"Fichiers TLX (*%s)|*%s";
inline constexpr const char16_t* STitreChoixArchive = u"Choix d'une archive à récupérer";
inline constexpr const char16_t* STitreChoixDecompactage = u"Choix du répertoire où décompacter l'archive";
inline constexpr const char16_t* STitreChoixBase = u"Choix de la base à archiver";
inline constexpr const char16_t* STitreChoixArchivage =
    u"Choix du répertoire où archiver et compacter la base.";
} // namespace utilitaire_zip_messages

class TUtilitaireZip : public TObject {
    TLX_CLASS(TUtilitaireZip, TObject)
public:
    // AProgression: the progress display (optional), started here and stopped at the end.
    explicit TUtilitaireZip(IProgression* AProgression = nullptr);
    ~TUtilitaireZip() override;

    void SetTitreProgression(const String& ATitre);

    // Unpacks the archive as the base ABaseDestination (a file name); returns that name.
    // Raises EExceptionZipInvalide for an archive refused, EFCreateError when a file cannot be
    // created (its message SNonDecompactable when a file exists already).
    String RecupererBase(const String& AArchive, const String& ABaseDestination);
    // Packs the open base (ABaseOuverte, its file then as it stands) or the base file ABase
    // into AZip. False when something could not be added: what was added is saved all the same.
    bool ArchiverBase(TNetBase* ABaseOuverte, const String& ABase, const String& AZip);

    // For each entry, the file it becomes below the destination's folder (see the header).
    static std::vector<String> NomsDestination(const TLecteurZipBorne& ALecteur,
                                               const String& ABaseDestination);
    // True when each of those files can be created (none exists yet); otherwise shows
    // SNonDecompactable and answers False.
    static bool TousLesFichiersPeuventEtreDecompactes(const TLecteurZipBorne& ALecteur,
                                                      const String& ABaseDestination);

private:
    ComPtr<IProgression> FProgression;
};

// AGenre 0: unpacks an archive the user chooses into a base he names (the name in
// ANomBaseRestauree); 1: packs a base he chooses. True when the workflow was carried out.
bool ArchiverOuRecupererBase(int32_t AGenre, String& ANomBaseRestauree);
