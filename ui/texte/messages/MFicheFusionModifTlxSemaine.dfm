object MFicheFusionModifTlxSemaine: TVqTraductionEditeur
  TexteRiche = 
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}{\colo' +
    'rtbl;\red0\green64\blue128;\red192\green0\blue0;}'#10'\pard {\b\fs24' +
    '\cf1 Absences et modifications \''e0 la semaine}\par'#10'\pard Coch' +
    'ez la case pour ajouter les absences des ressources, les cours an' +
    'nul\''e9s, les remplacements et les permanences de la base fusionn' +
    '\''e9e.\par'#10'\pard Seuls ceux qui tiennent dans l''ann\''e9e (ou' +
    ' la p\''e9riode choisie) et dans la grille horaire de la base sont ' +
    'ajout\''e9s ; une absence d\''e9j\''e0 saisie en partie ne l''est que ' +
    'sur les heures qui restent libres.\par'#10'\pard {\b\cf2 Sans la case' +
    ' :} aucune absence ni modification \''e0 la semaine n''est fusionn' +
    '\''e9e.\par'#10'}'
  Titre = 'Fusion des modifications '#224' la semaine'
  LargeurEditeur = 440
  HauteurEditeur = 200
  TypeCourant = VqAide
end
