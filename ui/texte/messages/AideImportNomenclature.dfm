object AideImportNomenclature: TVqTraductionEditeur
  TexteRiche = 
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}{\colo' +
    'rtbl;\red0\green64\blue128;\red192\green0\blue0;}'#10'\pard {\b\fs24' +
    '\cf1 Import de la nomenclature}\par'#10'\pard Choisissez le dossier ' +
    'qui contient les fichiers {\i .xml} ou {\i .zip} de l''\''e9tablis' +
    'sement, puis s\''e9lectionnez le fichier \''e0 lire.\par'#10'\pard {\b' +
    '\cf2 Attention :} les mati\''e8res d\''e9j\''e0 pr\''e9sentes sont {' +
    '\ul conserv\''e9es}.\par'#10'}'
  Titre = 'Aide '#224' l''import'
  LargeurEditeur = 420
  HauteurEditeur = 170
  TypeCourant = VqAide
end
