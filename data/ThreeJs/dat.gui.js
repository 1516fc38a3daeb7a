// A small switch panel for the scene page: dat.GUI with add(object, name) giving a check
// box for a true/false property, and onChange(f) called with the new value.
var dat = (function () {
  function GUI() {
    var panel = document.createElement('div');
    panel.id = 'scene-switches';
    panel.style.cssText = 'position:fixed;top:0;right:0;padding:4px 8px;' +
        'background:rgba(30,30,30,0.85);color:#eee;font:12px sans-serif;max-height:100%;overflow:auto';
    document.body.appendChild(panel);
    this.domElement = panel;
  }
  GUI.prototype.add = function (object, name) {
    var row = document.createElement('label');
    row.style.display = 'block';
    var box = document.createElement('input');
    box.type = 'checkbox';
    box.checked = !!object[name];
    row.appendChild(box);
    row.appendChild(document.createTextNode(' ' + name));
    this.domElement.appendChild(row);
    var handler = null;
    box.addEventListener('change', function () {
      object[name] = box.checked;
      if (handler) handler(object[name]);
    });
    var controller = {
      onChange: function (f) { handler = f; return controller; },
      domElement: row
    };
    return controller;
  };
  return { GUI: GUI };
})();
